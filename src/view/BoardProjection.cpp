#include "BoardProjection.h"

#include "world/BoardGrid.h"
#include "world/Terrain.h"

namespace veltrisa {

bool pickTile(TerrainLayer& terrain, std::int32_t mouseX, std::int32_t mouseY) {
    // C++ division truncates toward zero, which is what the squares need:
    // x from -63 to -1 lands in column 0 with a negative remainder.
    const std::int32_t column = mouseX / 64;
    const std::int32_t row = mouseY / 32;
    std::int32_t px = column - row + 7;
    const std::int32_t py = column + row - 7;
    if (mouseX % 64 < 32) {
        px -= 1;
    }
    if (!isOnBoard(px, py)) {
        return false;
    }
    terrain.cursorX = px;
    terrain.cursorY = py;
    return true;
}

}  // namespace veltrisa
