/*
 * Lays every status line out as empty and serves a 1 by 1 atlas without decoding.
 */
#include "view/text/StatusGlyphAtlas.h"
#include "view/text/StatusLine.h"

namespace veltrisa {

void layoutStatusLine(const StatusText&, StatusLineDrawList& out) { out.clear(); }
const RgbaImage& statusGlyphAtlas() {
    static const RgbaImage atlas(1, 1);
    return atlas;
}

}  // namespace veltrisa
