#pragma once

#include "platform/RgbaImage.h"

namespace veltrisa {

// The status line's glyphs, decoded once from the atlas built into the game.
const RgbaImage& statusGlyphAtlas();

}  // namespace veltrisa
