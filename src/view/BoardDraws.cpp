#include "BoardDraws.h"

#include <cmath>
#include <cstdlib>

#include "BoardProjection.h"
#include "SheetCells.h"
#include "world/World.h"

namespace veltrisa {

namespace {

// The terrain sprite of each terrain code; a code without one draws no terrain.
const SheetCell* terrainCellOf(std::int32_t code) {
    switch (code) {
        case 1: return &TileCells::Terrain1;
        case 2: return &TileCells::Terrain2;
        case 4: return &TileCells::Terrain4;
        case 5: return &TileCells::Terrain5;
        case 6: return &TileCells::Terrain6;
        default: return nullptr;
    }
}

// The creatures standing on each tile, in slot order, as chains through the
// roster: one pass over the slots per frame instead of one per tile.
struct TileOccupants {
    static constexpr std::int16_t None = -1;
    BoardGrid<std::int16_t> first;
    std::int16_t next[CreatureSlots];

    explicit TileOccupants(const CreatureRoster& roster) {
        fillGrid(first, None);
        // From the last slot back, so that each chain runs in slot order.
        for (int slot = CreatureSlots - 1; slot >= 0; --slot) {
            const Creature& c = roster.slots[slot];
            next[slot] = None;
            if (c.species < 0 || !isOnBoard(c.x, c.y)) {
                continue;
            }
            next[slot] = first[c.x][c.y];
            first[c.x][c.y] = static_cast<std::int16_t>(slot);
        }
    }
};

void drawCreaturesOfTile(World& world, const TileOccupants& occupants, int x, int y, float creatureX,
                         float creatureY, float crownSeconds, BoardDrawList& out) {
    const std::int32_t species = world.creatures.speciesGrid[x][y];
    for (int slot = occupants.first[x][y]; slot != TileOccupants::None; slot = occupants.next[slot]) {
        Creature& c = world.roster.slots[slot];
        // The grid names the species on the tile; it always matches the
        // creature after a rebuild, and a value it cannot draw is skipped.
        if (isSpecies(species)) {
            out.push(TileCells::species(species), creatureX, creatureY);
        }
        if (c.life < 1) {
            c.life = 0;
            out.push(TileCells::DeathMarker, creatureX, creatureY);
        }
        if (c.isCrowned()) {
            const float phase = 3.0F * crownSeconds;
            const float bob = std::sin(phase);
            out.push(TileCells::CrownMarker, creatureX, creatureY + 6.0F * bob);
        }
    }
}

}  // namespace

void drawBoard(World& world, const BoardOverlay& overlay, float crownSeconds, BoardDrawList& out) {
    out.clear();
    const TileOccupants occupants(world.roster);
    // Diagonal d = y - x + 11 runs from the top corner (11, 0) to the bottom
    // corner (0, 11); within one, tiles go left to right.
    for (int d = 0; d <= 2 * (BoardSize - 1); ++d) {
        for (int y = 0; y < BoardSize; ++y) {
            const int x = y - d + (BoardSize - 1);
            if (x < 0 || x >= BoardSize) {
                continue;
            }
            const int rise = RiseAtRest - world.riseOffsets[x][y];
            const auto screenX = static_cast<float>(tileScreenX(x, y));
            const auto tileY = static_cast<float>(tileBaseLine(x, y) + rise);
            const auto creatureY = static_cast<float>(tileBaseLine(x, y) - rise);

            if (const SheetCell* terrain = terrainCellOf(world.terrain.terrainGrid[x][y])) {
                out.push(*terrain, screenX, tileY);
            }
            if (overlay.cursorShown && x == world.terrain.cursorX && y == world.terrain.cursorY) {
                out.push(TileCells::CursorHighlight, screenX, tileY);
            }
            if (overlay.rangeShown && std::abs(x - overlay.rangeCentreX) < 2 &&
                std::abs(y - overlay.rangeCentreY) < 2) {
                out.push(TileCells::RangeHighlight, screenX, tileY);
            }
            drawCreaturesOfTile(world, occupants, x, y, screenX, creatureY, crownSeconds, out);
        }
    }
}

}  // namespace veltrisa
