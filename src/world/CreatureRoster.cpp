#include "CreatureRoster.h"

#include "CreatureGeneration.h"

namespace veltrisa {

CreatureLayer::CreatureLayer() {
    // Both grids start at -1; the first rebuild puts NoSlot in slotGrid.
    fillGrid(speciesGrid, std::int32_t{NoSpecies});
    fillGrid(slotGrid, std::int32_t{NoSpecies});
}

void fillRoster(CreatureRoster& roster, RandomSource& random) {
    roster.scanCursor = 0;
    for (int i = 0; i < RosterSize; ++i) {
        roster.slots[i] = emptyCreature();
        // Slots 0..i-1 hold the creatures made so far and slot i is now
        // empty, so creature i always lands in slot i.
        if (i < StartingCreatures) {
            randomCreature(roster, random);
        }
    }
}

bool addCreatureCopy(CreatureRoster& roster, const Creature& creature, std::int32_t x, std::int32_t y) {
    for (int slot = 0; slot < CreatureSlots; ++slot) {
        if (roster.slots[slot].isEmpty()) {
            Creature& target = roster.slots[slot];
            target = creature;
            target.x = x;
            target.y = y;
            return true;
        }
    }
    return false;
}

bool rosterIsFull(const CreatureRoster& roster) {
    for (int slot = 0; slot < CreatureSlots; ++slot) {
        if (roster.slots[slot].isEmpty()) {
            return false;
        }
    }
    return true;
}

void resetGrids(CreatureLayer& layer) {
    fillGrid(layer.speciesGrid, std::int32_t{NoSpecies});
    fillGrid(layer.slotGrid, std::int32_t{NoSlot});
}

void rebuildGrids(const CreatureRoster& roster, CreatureLayer& layer) {
    fillGrid(layer.slotGrid, std::int32_t{NoSlot});
    for (int slot = 0; slot < CreatureSlots; ++slot) {
        const Creature& c = roster.slots[slot];
        // Every creature the game makes stands on the board; a record that
        // somehow does not is left off the grids rather than written outside.
        if (c.isEmpty() || !isOnBoard(c.x, c.y)) {
            continue;
        }
        layer.speciesGrid[c.x][c.y] = c.species;
        layer.slotGrid[c.x][c.y] = slot;
    }
}

namespace {
int slotOf(const CreatureLayer& layer, int x, int y) {
    const int slot = layer.slotGrid[x][y];
    // Before the first rebuild slotGrid holds -1; it names no creature.
    return (slot >= 0 && slot < RosterSize) ? slot : NoSlot;
}
}  // namespace

Creature& recordAt(CreatureRoster& roster, const CreatureLayer& layer, int x, int y) {
    return roster.slots[slotOf(layer, x, y)];
}

const Creature& recordAt(const CreatureRoster& roster, const CreatureLayer& layer, int x, int y) {
    return roster.slots[slotOf(layer, x, y)];
}

}  // namespace veltrisa
