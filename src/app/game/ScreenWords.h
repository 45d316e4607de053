#pragma once

#include "platform/ScreenText.h"
#include "world/BoardGrid.h"

namespace veltrisa {

struct Game;

// Rows and columns as a player counts them, from 1: row 1 runs along the
// board's upper-left edge from its top corner, column 1 along its
// upper-right edge, so that Down goes to the next row and Right to the next
// column, as the arrows move the cursor.
constexpr int rowOfTile(int x) { return BoardSize - x; }
constexpr int columnOfTile(int y) { return y + 1; }

// Writes what the game shows as words: the status line, every tile's name
// (row, column, terrain and the creature there), the cursor tile, the panel
// with its buttons and the shown creature's traits, and the sentence of the
// last action with its count. Bounded writes into fixed storage; it
// allocates nothing.
void describeScreen(const Game& game, ScreenText& out);

}  // namespace veltrisa
