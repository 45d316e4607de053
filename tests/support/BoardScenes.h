#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "view/BoardDraws.h"
#include "view/BoardProjection.h"
#include "view/SpriteSheets.h"
#include "world/World.h"

namespace veltrisa::testing {

// A world with every tile risen into place, sea everywhere and nobody on it.
inline std::unique_ptr<World> restingWorld() {
    auto world = std::make_unique<World>();
    fillGrid(world->riseOffsets, RiseAtRest);
    resetGrids(world->creatures);
    return world;
}

// Puts a creature into a roster slot and brings the grids up to date, as
// every action of the game does.
inline Creature& placeCreature(World& world, int slot, std::int32_t species, std::int32_t x, std::int32_t y,
                               std::int32_t life = 5, bool crowned = false) {
    Creature& c = world.roster.slots[slot];
    c = Creature{};
    c.species = species;
    c.x = x;
    c.y = y;
    c.life = life;
    c.crowned = crowned ? 1 : 0;
    rebuildGrids(world.roster, world.creatures);
    return c;
}

// The draws of one sprite, in drawing order.
inline std::vector<SpriteDraw> drawsOf(const BoardDrawList& list, const SheetCell& cell) {
    std::vector<SpriteDraw> found;
    for (const SpriteDraw& d : list) {
        if (d.cell == cell) {
            found.push_back(d);
        }
    }
    return found;
}

struct TilePos {
    int x = 0;
    int y = 0;
    friend bool operator==(TilePos a, TilePos b) { return a.x == b.x && a.y == b.y; }
};

// The tile whose resting place is the draw's position.
inline TilePos restingTileAt(const SpriteDraw& d) {
    const int sum = (static_cast<int>(d.x) - 16) / 32;          // x + y
    const int difference = (static_cast<int>(d.y) - 192) / 16;  // y - x
    return TilePos{(sum - difference) / 2, (sum + difference) / 2};
}

}  // namespace veltrisa::testing
