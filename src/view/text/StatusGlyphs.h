#pragma once

#include <cstddef>

namespace veltrisa {

// One letter of the status line's atlas (status-glyphs.png), in whole pixels.
// The metrics come from art/font/render-glyphs.sh, which renders the atlas
// and writes StatusGlyphs.cpp beside it.
struct StatusGlyph {
    // The letter's rectangle in the atlas, tight around its ink; empty for
    // a letter without ink (the space).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // From the pen to the rectangle's left column (negative reaches left).
    int bearingX = 0;
    // Rows from the rectangle's top row down to the baseline.
    int above = 0;
    // How far the pen moves on after the letter.
    int advance = 0;
};

// The font's pair kerning: the pen moves by `adjust` more between `first`
// and `second`. Sorted by first, then second, as unsigned bytes.
struct StatusKerningPair {
    char first = 0;
    char second = 0;
    int adjust = 0;
};

// The atlas holds printable ASCII, space to tilde, in code order.
constexpr char StatusFirstGlyph = ' ';
constexpr char StatusLastGlyph = '~';
constexpr std::size_t StatusGlyphCount = StatusLastGlyph - StatusFirstGlyph + 1;

extern const int StatusAtlasWidth;
extern const int StatusAtlasHeight;
// Rows from the top of 'l', as tall as any letter of the game's texts, down
// to the baseline: the line's top is the top of its tall letters.
extern const int StatusLineAscent;
extern const StatusGlyph StatusGlyphs[StatusGlyphCount];
// At least one entry even when the font kerns nothing; StatusKerningCount
// says how many count.
extern const StatusKerningPair StatusKerning[];
extern const std::size_t StatusKerningCount;

}  // namespace veltrisa
