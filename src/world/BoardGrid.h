#pragma once

#include <array>
#include <cstdint>

namespace veltrisa {

// The island is always 12 by 12 tiles.
constexpr int BoardSize = 12;

// A value per tile, indexed [x][y] with x major, like every grid of the world.
template <typename T>
using BoardGrid = std::array<std::array<T, BoardSize>, BoardSize>;

template <typename T>
void fillGrid(BoardGrid<T>& grid, T value) {
    for (auto& column : grid) {
        column.fill(value);
    }
}

constexpr bool isOnBoard(int x, int y) { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }

}  // namespace veltrisa
