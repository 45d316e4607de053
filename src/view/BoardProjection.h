#pragma once

#include <cstdint>

namespace veltrisa {

struct TerrainLayer;

// Where tile (x, y) stands when it is at rest: one step in x moves it 32
// pixels right and 16 up, one step in y 32 right and 16 down.
constexpr int tileScreenX(int x, int y) { return 32 * (x + y) + 16; }
constexpr int tileBaseLine(int x, int y) { return 16 * (y - x) + 192; }

// The tile under a window point, stored as the board cursor. The window is
// cut into 32 by 32 squares and each square holding a resting tile's centre
// stands for that tile. Returns false, leaving the cursor as it was, for a
// point off the board.
bool pickTile(TerrainLayer& terrain, std::int32_t mouseX, std::int32_t mouseY);

}  // namespace veltrisa
