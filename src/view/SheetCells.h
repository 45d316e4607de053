#pragma once

#include <cstdint>

#include "SpriteDraw.h"

namespace veltrisa {

// images/tiles.png: a 4 by 4 grid of 64 by 64 cells.
namespace TileCells {
constexpr int Size = 64;
constexpr SheetCell at(int column, int row) { return SheetCell{column * Size, row * Size, Size, Size}; }

constexpr SheetCell Terrain1 = at(0, 0);
constexpr SheetCell Terrain2 = at(1, 0);
constexpr SheetCell CursorHighlight = at(2, 0);
constexpr SheetCell RangeHighlight = at(3, 0);
constexpr SheetCell Terrain4 = at(0, 1);
constexpr SheetCell Terrain5 = at(1, 1);
constexpr SheetCell Terrain6 = at(2, 1);
constexpr SheetCell CrownMarker = at(2, 2);
constexpr SheetCell DeathMarker = at(3, 2);

// Hornet, Jellyfish, Turtle, Kitten: two per row from row 2.
constexpr SheetCell species(int s) { return at(s % 2, s / 2 + 2); }
}  // namespace TileCells

// images/gui.png: the panel picture and the two pieces of a trait bar.
namespace GuiCells {
constexpr SheetCell Panel{0, 0, 256, 320};
constexpr SheetCell BarBack{0, 320, 17, 12};
// The fill shows 4 x value + 5 pixels of its picture.
constexpr SheetCell barFill(std::int32_t value) { return SheetCell{16, 320, 4 * value + 5, 12}; }
}  // namespace GuiCells

}  // namespace veltrisa
