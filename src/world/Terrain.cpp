/*
 * Turns a window of the map picture into terrain codes for the board. MapPixels copies the pixels,
 * readTerrainWindow fetches one for each board tile, and terrainCodeOf looks its colour up in
 * TerrainColours. mapCopy has to be filled before the window is read, or the whole board becomes
 * code 1.
 */
#include "Terrain.h"

namespace veltrisa {

const TerrainColour TerrainColours[5] = {
    {{0, 140, 151, 255}, 1}, {{97, 93, 17, 255}, 2},   {{116, 133, 140, 255}, 4},
    {{53, 53, 74, 255}, 5},  {{202, 179, 87, 255}, 6},
};

std::int32_t terrainCodeOf(Rgba colour) {
    for (const TerrainColour& entry : TerrainColours) {
        if (entry.colour == colour) {
            return entry.code;
        }
    }
    return 1;
}

MapPixels::MapPixels(int width, int height, const std::uint8_t* rgbaRows) {
    if (width <= 0 || height <= 0 || rgbaRows == nullptr) {
        // The map stays 0 by 0, so at() answers opaque black for any position.
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const std::uint8_t* p = rgbaRows + i * 4;
        pixels_[i] = Rgba{p[0], p[1], p[2], p[3]};
    }
}

Rgba MapPixels::at(int column, int row) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) {
        // No table entry is opaque black, so terrainCodeOf gives tiles beyond the map code 1.
        return Rgba{0, 0, 0, 255};
    }
    return pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
}

TerrainLayer::TerrainLayer() { fillGrid(terrainGrid, std::int32_t{1}); }

void readTerrainWindow(TerrainLayer& terrain, std::int32_t left, std::int32_t top) {
    if (left < 0) {
        left = 0;
    }
    if (top < 0) {
        top = 0;
    }
    // The largest origin whose window still fits a 144-pixel map is 132;
    // anything beyond starts again at the map's edge.
    if (left > LargestWindowOrigin) {
        // Too large an origin goes back to 0 instead of being clamped: 133 becomes 0, while 132
        // stays and reads columns 132..143.
        left = 0;
    }
    if (top > LargestWindowOrigin) {
        top = 0;
    }
    terrain.cursorX = 0;
    terrain.cursorY = 0;
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            terrain.terrainGrid[x][y] = terrainCodeOf(terrain.mapCopy.at(left + x, top + y));
        }
    }
}

}  // namespace veltrisa
