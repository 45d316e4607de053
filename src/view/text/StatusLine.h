#pragma once

#include "StatusGlyphs.h"
#include "view/SpriteDraw.h"
#include "view/StatusText.h"

namespace veltrisa {

// One sprite a letter: a line holds at most StatusTextCapacity - 1 of them.
using StatusLineDrawList = DrawList<StatusTextCapacity>;

// The atlas letter for a byte; null for a byte the atlas has no letter for
// (controls, bytes past 126), which a line skips as if it were not there.
const StatusGlyph* statusGlyph(char c);

// How much more the pen moves between two letters, by the font's kerning.
int statusKerning(char first, char second);

// Lays the line's text out as sprites of the atlas at whole pixels. The
// line's (x, y) is its top-left: the tops of the tall lower-case letters
// (l, f, k...) sit on y, so every line has the same baseline whatever its
// letters, and the first letter starts at x after its own side bearing.
// Letters without ink (the space) only move the pen. Allocates nothing.
void layoutStatusLine(const StatusText& line, StatusLineDrawList& out);

// The column just right of the ink of `text` laid out from x, as
// layoutStatusLine would draw it (at most the line's capacity of bytes
// counts); x when the text has no ink.
int statusLineRight(const char* text, int x);

}  // namespace veltrisa
