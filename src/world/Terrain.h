#pragma once

#include <cstdint>
#include <vector>

#include "BoardGrid.h"
#include "platform/Rgba.h"

namespace veltrisa {

// The colours of the terrain map and the terrain code each one stands for.
struct TerrainColour {
    Rgba colour;
    std::int32_t code;
};
extern const TerrainColour TerrainColours[5];

// The terrain code of a map pixel, compared on all four channels; any other
// colour is code 1, the sea.
std::int32_t terrainCodeOf(Rgba colour);

// The world's own copy of the map picture: plain pixels, row by row. It is
// filled once at start-up; reading outside it gives opaque black, so a
// missing or too small map never reads outside its memory.
class MapPixels {
public:
    MapPixels() = default;
    MapPixels(int width, int height, const std::uint8_t* rgbaRows);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int column, int row) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// The terrain of the board and the board cursor.
struct TerrainLayer {
    MapPixels mapCopy;
    BoardGrid<std::int32_t> terrainGrid;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;

    TerrainLayer();
};

// A new world draws its window origin as rand() % 132 on each axis.
constexpr int WindowOriginRange = 132;
// The largest origin whose 12-pixel window still fits a 144-pixel map.
constexpr int LargestWindowOrigin = 132;

// Fills terrainGrid from the 12 by 12 map window whose top-left pixel is
// (left, top) and puts the cursor back on (0, 0). Negative origins become 0,
// and so do origins above 132.
void readTerrainWindow(TerrainLayer& terrain, std::int32_t left, std::int32_t top);

}  // namespace veltrisa
