#include "BoardDraws.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BoardProjection.h"
#include "SpriteSheets.h"
#include "world/World.h"

namespace veltrisa {

namespace {

// The terrain sprite of each terrain code; a code without one draws no terrain.
const SheetCell* terrainCellOf(std::int32_t code) {
    switch (code) {
        case 1: return &terrainSprites.terrainTile1;
        case 2: return &terrainSprites.terrainTile2;
        case 4: return &terrainSprites.terrainTile4;
        case 5: return &terrainSprites.terrainTile5;
        case 6: return &terrainSprites.terrainTile6;
        default: return nullptr;
    }
}

// The crown bobs 6 pixels about the creature, 3 radians a second. Each step
// is rounded to single precision exactly once (the phase, its sine, and the
// sum with the creature's line), so the crown lands on the same fraction of
// a pixel on every machine. Every crown bobs in the same phase, so the sine
// is worked out once a frame.
//
// In the first hours the phase is the clock's float times three, as it
// always was. Later a float could no longer tell the frames apart (a week
// on, it counts seconds in sixteenths), so whole turns are taken off the
// phase in double precision first: a week or a month on, the crown bobs as
// smoothly as in the first minute. Where the two meet, the phase moves by
// less than a hundredth of a radian.
constexpr double SinglePrecisionBobSeconds = 16384.0;  // about four and a half hours

float crownBobPhase(double crownSeconds) {
    if (crownSeconds < SinglePrecisionBobSeconds) {
        return 3.0F * static_cast<float>(crownSeconds);
    }
    constexpr double Turn = 6.283185307179586;
    return static_cast<float>(std::fmod(3.0 * crownSeconds, Turn));
}

float crownBob(double crownSeconds) {
    return static_cast<float>(std::sin(static_cast<double>(crownBobPhase(crownSeconds))));
}

float crownMarkerY(float creatureY, float bob) {
    return static_cast<float>(static_cast<double>(creatureY) + 6.0 * static_cast<double>(bob));
}

constexpr int TileCount = BoardSize * BoardSize;
constexpr int tileIndex(int x, int y) { return x * BoardSize + y; }

// The roster slots standing on each tile, in slot order. Sorting the
// roster by tile once is the same as scanning all hundred slots for every
// tile, at a hundredth of the slot tests; it lives only for one drawing.
class CreaturesByTile {
public:
    explicit CreaturesByTile(const CreatureRoster& roster) {
        int counts[TileCount] = {};
        for (int slot = 0; slot < CreatureSlots; ++slot) {
            const Creature& c = roster.slots[slot];
            if (!c.isEmpty() && isOnBoard(c.x, c.y)) {
                ++counts[tileIndex(c.x, c.y)];
            }
        }
        int start = 0;
        for (int tile = 0; tile < TileCount; ++tile) {
            first_[tile] = start;
            start += counts[tile];
        }
        first_[TileCount] = start;
        int next[TileCount];
        std::copy(first_, first_ + TileCount, next);
        for (int slot = 0; slot < CreatureSlots; ++slot) {
            const Creature& c = roster.slots[slot];
            if (!c.isEmpty() && isOnBoard(c.x, c.y)) {
                slots_[next[tileIndex(c.x, c.y)]++] = slot;
            }
        }
    }

    const int* begin(int x, int y) const { return slots_ + first_[tileIndex(x, y)]; }
    const int* end(int x, int y) const { return slots_ + first_[tileIndex(x, y) + 1]; }

private:
    int first_[TileCount + 1] = {};
    int slots_[CreatureSlots] = {};
};

void drawCreaturesOfTile(World& world, const CreaturesByTile& byTile, int x, int y, float creatureX, float creatureY,
                         float crownBobNow, BoardDrawList& out) {
    const std::int32_t species = world.creatures.speciesGrid[x][y];
    for (const int* slot = byTile.begin(x, y); slot != byTile.end(x, y); ++slot) {
        Creature& c = world.roster.slots[*slot];
        // The grid names the species on the tile; it always matches the
        // creature after a rebuild, and a value it cannot draw is skipped.
        if (isSpecies(species)) {
            out.push(speciesSprites[species], creatureX, creatureY);
        }
        if (c.life < 1) {
            c.life = 0;
            out.push(terrainSprites.deathMarker, creatureX, creatureY);
        }
        if (c.isCrowned()) {
            out.push(terrainSprites.crownMarker, creatureX, crownMarkerY(creatureY, crownBobNow));
        }
    }
}

}  // namespace

void drawBoard(World& world, const BoardOverlay& overlay, double crownSeconds, BoardDrawList& out) {
    out.clear();
    const CreaturesByTile byTile(world.roster);
    const float crownBobNow = crownBob(crownSeconds);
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
            const bool cursorTile = x == world.terrain.cursorX && y == world.terrain.cursorY;
            if (overlay.cursorShown && cursorTile && !overlay.keyboardCursor) {
                out.push(terrainSprites.cursorHighlight, screenX, tileY);
            }
            if (overlay.rangeShown && std::abs(x - overlay.rangeCentreX) < 2 &&
                std::abs(y - overlay.rangeCentreY) < 2) {
                out.push(terrainSprites.rangeHighlight, screenX, tileY);
            }
            drawCreaturesOfTile(world, byTile, x, y, screenX, creatureY, crownBobNow, out);
            // Over the creatures standing there, whose feet would hide most
            // of its ring: the player always sees where the keys act.
            if (overlay.keyboardCursor && cursorTile) {
                out.push(keyboardSprites.cursor, screenX, tileY);
            }
        }
    }
}

}  // namespace veltrisa
