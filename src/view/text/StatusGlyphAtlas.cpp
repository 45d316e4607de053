#include "view/text/StatusGlyphAtlas.h"

#include <string>

#include "view/images/ImageDecoder.h"

namespace veltrisa {

const RgbaImage& statusGlyphAtlas() {
    // The bytes are the game's own, checked by its tests: they decode.
    static const RgbaImage atlas = [] {
        RgbaImage picture;
        std::string why;
        decodeImage(StatusGlyphsPng, StatusGlyphsPngSize, picture, why);
        return picture;
    }();
    return atlas;
}

}  // namespace veltrisa
