#pragma once

#include <cstdint>

#include "BoardGrid.h"
#include "Creature.h"

namespace veltrisa {

// Creatures live in slots 0..99; slot 100 is the spare slot, always empty,
// so that looking up a free tile still lands on a valid (empty) record.
constexpr int CreatureSlots = 100;
constexpr int NoSlot = 100;
constexpr int RosterSize = CreatureSlots + 1;
constexpr int StartingCreatures = 35;

struct CreatureRoster {
    // The slot the random-creature generator is looking at.
    std::int32_t scanCursor = 0;
    Creature slots[RosterSize] = {};
};

// Who stands on each tile: the species (-1 none) and the roster slot
// (NoSlot none). The sprites that draw them belong to the view.
struct CreatureLayer {
    BoardGrid<std::int32_t> speciesGrid;
    BoardGrid<std::int32_t> slotGrid;

    CreatureLayer();
};

class RandomSource;

// Every slot emptied, then 35 random creatures in slots 0..34.
void fillRoster(CreatureRoster& roster, RandomSource& random);

// The copy goes into the lowest empty slot of 0..99, standing on (x, y).
// Returns false, changing nothing, when slots 0..99 are all taken.
bool addCreatureCopy(CreatureRoster& roster, const Creature& creature, std::int32_t x, std::int32_t y);

bool rosterIsFull(const CreatureRoster& roster);

// speciesGrid -1 and slotGrid NoSlot on every tile.
void resetGrids(CreatureLayer& layer);

// slotGrid recomputed from slots 0..99 and their species entered in
// speciesGrid. A species entry is never cleared here: a tile that a creature
// left keeps its old species until the caller clears it or the next reset.
void rebuildGrids(const CreatureRoster& roster, CreatureLayer& layer);

// The record in the slot that slotGrid names at (x, y): the spare slot on a
// free tile. The tile must be on the board.
Creature& recordAt(CreatureRoster& roster, const CreatureLayer& layer, int x, int y);
const Creature& recordAt(const CreatureRoster& roster, const CreatureLayer& layer, int x, int y);

}  // namespace veltrisa
