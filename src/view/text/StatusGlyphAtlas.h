#pragma once

#include <cstddef>

namespace veltrisa {

// status-glyphs.png as the game is built with it (see cmake/EmbedFile.cmake):
// white pixels whose alpha is each letter's coverage, laid out as
// StatusGlyphs says. The game reads no font and no atlas file when it runs.
extern const unsigned char StatusGlyphsPng[];
extern const std::size_t StatusGlyphsPngSize;

}  // namespace veltrisa

#include "platform/RgbaImage.h"

namespace veltrisa {

// The atlas as pixels, decoded from the bytes built into the game once, on
// first use.
const RgbaImage& statusGlyphAtlas();

}  // namespace veltrisa
