#pragma once

#include <array>

#include "SpriteDraw.h"
#include "world/Creature.h"

namespace veltrisa {

// images/tiles.png is a 4 by 4 grid of 64 by 64 cells; every board sprite
// is one cell of it.
constexpr int TileCellSize = 64;
constexpr SheetCell tileCell(int column, int row) {
    return SheetCell{column * TileCellSize, row * TileCellSize, TileCellSize, TileCellSize};
}

// The nine board sprites besides the species: five terrain tiles, the two
// tile highlights and the two creature markers.
struct TerrainSprites {
    SheetCell terrainTile1;
    SheetCell terrainTile2;
    SheetCell cursorHighlight;
    SheetCell terrainTile4;
    SheetCell terrainTile5;
    SheetCell terrainTile6;
    SheetCell rangeHighlight;
    SheetCell crownMarker;
    SheetCell deathMarker;
};

constexpr TerrainSprites cutTerrainSprites() {
    return TerrainSprites{
        tileCell(0, 0), tileCell(1, 0), tileCell(2, 0), tileCell(0, 1), tileCell(1, 1),
        tileCell(2, 1), tileCell(3, 0), tileCell(2, 2), tileCell(3, 2),
    };
}

// Hornet, Jellyfish, Turtle, Kitten: two a row from row 2. The same sprite
// draws every creature of its species and the panel's portrait.
using SpeciesSprites = std::array<SheetCell, SpeciesCount>;

constexpr SpeciesSprites cutSpeciesSprites() {
    SpeciesSprites sprites{};
    for (int s = 0; s < SpeciesCount; ++s) {
        sprites[static_cast<std::size_t>(s)] = tileCell(s % 2, s / 2 + 2);
    }
    return sprites;
}

// The keyboard's marks, from cells the sheet had free: the cursor tile's
// ring, drawn like a highlight, and the ring around the panel's focused
// button, 41 by 40 from the cell's top-left corner.
struct KeyboardSprites {
    SheetCell cursor;
    SheetCell focusRing;
};

constexpr KeyboardSprites cutKeyboardSprites() {
    const SheetCell ringCell = tileCell(3, 3);
    return KeyboardSprites{tileCell(3, 1), SheetCell{ringCell.left, ringCell.top, 41, 40}};
}

// Cut once, at compile time; a sprite's place is given with every draw.
inline constexpr TerrainSprites terrainSprites = cutTerrainSprites();
inline constexpr KeyboardSprites keyboardSprites = cutKeyboardSprites();
inline constexpr SpeciesSprites speciesSprites = cutSpeciesSprites();

}  // namespace veltrisa
