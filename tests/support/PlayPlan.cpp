/*
 * Searches a world for one complete play-through, turns a tile into a point to click, and copies a
 * draw list with its crowns shifted. The search nests actor, destination, mate, victim and
 * offspring tile, drops a candidate as soon as a rule fails, and returns the first combination
 * that passes. It only reads the world, so an unchanged world gives the same plan again.
 */
#include "support/PlayPlan.h"

#include <cstdlib>

#include "view/BoardProjection.h"
#include "view/SpriteSheets.h"
#include "world/BoardGrid.h"
#include "world/CreatureRoster.h"

namespace veltrisa::testing {

namespace {

// Moving, mating and placing the offspring cost a life each.
constexpr int ActionCosts = 3;

// Diagonal tiles count, and so does the tile itself.
bool areNeighbours(TilePos a, TilePos b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

}  // namespace

std::optional<PlayPlan> findPlayPlan(const World& world) {
    const CreatureRoster& roster = world.roster;
    const auto isFree = [&](TilePos t) { return world.creatures.speciesGrid[t.x][t.y] == NoSpecies; };
    for (int actor = 0; actor < StartingCreatures; ++actor) {
        const Creature& a = roster.slots[actor];
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                const TilePos moveTo{x, y};
                if (!isFree(moveTo)) continue;
                for (int mate = 0; mate < StartingCreatures; ++mate) {
                    const Creature& m = roster.slots[mate];
                    if (mate == actor || m.species != a.species || !areNeighbours(tileOf(m), moveTo)) continue;
                    for (int victim = 0; victim < StartingCreatures; ++victim) {
                        const Creature& v = roster.slots[victim];
                        // The blow costs the actor the victim's fight trait. With life 5 and a
                        // victim of trait 4, 5 + 5 - 3 - 4 leaves 3; a trait of 7 leaves 0, and
                        // the victim is passed over.
                        const int actorLifeLeft = a.life + CrownLife - ActionCosts - v.traits[FightTrait];
                        if (victim == actor || victim == mate || !areNeighbours(tileOf(v), moveTo) ||
                            v.life > a.traits[FightTrait] || actorLifeLeft < 1) {
                            continue;
                        }
                        for (int dx = -1; dx <= 1; ++dx) {
                            for (int dy = -1; dy <= 1; ++dy) {
                                const TilePos nursery{x + dx, y + dy};
                                // The board check must come first: beside column 0, x + dx is -1,
                                // which isFree would use as a grid index.
                                if (!isOnBoard(nursery.x, nursery.y) || nursery == moveTo || nursery == tileOf(a) ||
                                    !isFree(nursery)) {
                                    continue;
                                }
                                return PlayPlan{actor, tileOf(a), moveTo, mate, nursery, victim};
                            }
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

ScreenPoint clickPointOf(TilePos tile) {
    return ScreenPoint{tileScreenX(tile.x, tile.y) + 32, tileBaseLine(tile.x, tile.y) + 32};
}

void moveCrowns(const BoardDrawList& from, int bob, BoardDrawList& to) {
    // The two lists must be different objects, since this would empty the source before it is
    // read.
    to.clear();
    for (const SpriteDraw& d : from) {
        const bool crown = d.cell == terrainSprites.crownMarker;
        to.push(d.cell, d.x, crown ? d.y + static_cast<float>(bob) : d.y);
    }
}

}  // namespace veltrisa::testing
