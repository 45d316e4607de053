/*
 * Checks the creature roster and the two grids derived from it. Filling and copying change the
 * slots; rebuildGrids then records in slotGrid which slot stands on each tile, and recordAt goes
 * from a tile through that grid back to a slot. A free tile leads to the spare slot at index
 * NoSlot, so the tests also check that this slot stays empty.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ScriptedRandom.h"
#include "world/CreatureGeneration.h"
#include "world/CreatureRoster.h"

namespace veltrisa {
namespace {

using testing::ScriptedRandom;

Creature creatureAt(std::int32_t species, std::int32_t x, std::int32_t y, std::int32_t life = 5) {
    Creature c;
    c.species = species;
    c.x = x;
    c.y = y;
    c.life = life;
    return c;
}

// A random source that places creature i on tile (i % 12, i / 12), after
// first offering a taken tile when i > 0, so the fill also exercises the
// rejection path.
ScriptedRandom scriptedFill(int creatures) {
    ScriptedRandom random;
    for (int i = 0; i < creatures; ++i) {
        // Creature 0 has no earlier creature to collide with, so offering (0, 0) first would
        // simply place it there and shift the rest of the script.
        if (i > 0) {
            random.add({0, 0});  // (0, 0): creature 0's tile, rejected
        }
        // Creature 34, for example, goes to tile (10, 2) with species 2.
        random.add({i % 12, i / 12, i % 4});
        random.add({3, 2, 1, 0, 3, 2, 1, 0, 3, i % 4});
    }
    return random;
}

TEST(FillRoster, PlacesThirtyFiveCreaturesOnDistinctTilesAndEmptiesTheRest) {
    CreatureRoster roster;
    // Leftovers of an earlier world must all be gone.
    for (auto& slot : roster.slots) {
        // The script reaches only rows 0 to 2, so a creature left on (11, 11) cannot be mistaken
        // for a new one.
        slot = creatureAt(Turtle, 11, 11, 40);
    }
    ScriptedRandom random = scriptedFill(StartingCreatures);
    fillRoster(roster, random);

    EXPECT_FALSE(random.ranOut());
    // With ranOut false as well, the fill used exactly the scripted draws, including the 34
    // rejected tiles.
    EXPECT_EQ(random.drawsLeft(), 0U);
    EXPECT_EQ(roster.scanCursor, 34);
    std::set<std::pair<int, int>> tiles;
    for (int i = 0; i < StartingCreatures; ++i) {
        const Creature& c = roster.slots[i];
        EXPECT_EQ(c.species, i % 4) << "slot " << i;
        EXPECT_EQ(c.x, i % 12) << "slot " << i;
        EXPECT_EQ(c.y, i / 12) << "slot " << i;
        tiles.insert({c.x, c.y});
    }
    EXPECT_EQ(tiles.size(), 35U);
    // Runs to RosterSize, not CreatureSlots, so the spare slot is checked too.
    for (int i = StartingCreatures; i < RosterSize; ++i) {
        EXPECT_EQ(roster.slots[i], emptyCreature()) << "slot " << i;
    }
}

// The seed is fixed, so every run sees the same 200 worlds. Roster and generator are both reused,
// so each fill after the first starts on top of the previous world's creatures.
TEST(FillRoster, WithTheGameGeneratorGivesDistinctTilesEveryTime) {
    SeededRandom random(12345);
    CreatureRoster roster;
    for (int world = 0; world < 200; ++world) {
        fillRoster(roster, random);
        std::set<std::pair<int, int>> tiles;
        for (int i = 0; i < StartingCreatures; ++i) {
            const Creature& c = roster.slots[i];
            ASSERT_TRUE(isSpecies(c.species));
            ASSERT_TRUE(isOnBoard(c.x, c.y));
            for (int trait : c.traits) {
                ASSERT_TRUE(trait >= 0 && trait <= 3);
            }
            tiles.insert({c.x, c.y});
        }
        ASSERT_EQ(tiles.size(), 35U) << "world " << world;
        ASSERT_TRUE(roster.slots[StartingCreatures].isEmpty());
    }
}

TEST(AddCreatureCopy, TakesTheLowestEmptySlotOnTheGivenTile) {
    CreatureRoster roster;
    for (int i = 0; i < 6; ++i) {
        roster.slots[i] = creatureAt(Hornet, i, 0);
    }
    // Leaves two candidates, the gap at slot 3 and the unused slot 6; the copy must take the lower
    // one.
    roster.slots[3] = emptyCreature();
    const Creature source = creatureAt(Jellyfish, 9, 9, 13);

    EXPECT_TRUE(addCreatureCopy(roster, source, 2, 7));

    // The copy differs from its source in its tile alone; species, life and the other compared
    // fields carry over.
    Creature expected = source;
    expected.x = 2;
    expected.y = 7;
    EXPECT_EQ(roster.slots[3], expected);
    EXPECT_TRUE(roster.slots[6].isEmpty());
}

TEST(AddCreatureCopy, FullRosterIsLeftUntouchedIncludingTheSpareSlot) {
    CreatureRoster roster;
    for (int i = 0; i < CreatureSlots; ++i) {
        roster.slots[i] = creatureAt(Kitten, i % 12, i / 12);
    }
    // A copy by value, so it still shows the old slots if the call changes the roster.
    const CreatureRoster before = roster;
    EXPECT_TRUE(rosterIsFull(roster));
    EXPECT_FALSE(addCreatureCopy(roster, creatureAt(Turtle, 1, 1), 5, 5));
    for (int i = 0; i < RosterSize; ++i) {
        EXPECT_EQ(roster.slots[i], before.slots[i]) << "slot " << i;
    }
}

TEST(Grids, FreshLayerAndResetMarkEveryTileFree) {
    CreatureLayer layer;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            EXPECT_EQ(layer.speciesGrid[x][y], -1);
        }
    }
    // Dirties one tile in both grids first, so the reset has something to clear.
    layer.speciesGrid[3][4] = Turtle;
    layer.slotGrid[3][4] = 7;
    resetGrids(layer);
    EXPECT_EQ(layer.speciesGrid[3][4], -1);
    EXPECT_EQ(layer.slotGrid[3][4], NoSlot);
}

TEST(Grids, RebuildNamesEachCreatureAndKeepsOldSpeciesEntries) {
    CreatureRoster roster;
    roster.slots[0] = creatureAt(Hornet, 0, 0);
    roster.slots[1] = creatureAt(Kitten, 11, 3, -4);  // dead creatures stay
    roster.slots[2] = creatureAt(Turtle, 5, 6);
    CreatureLayer layer;
    // No creature in the roster stands on (7, 7), so both entries are stale. The rebuild frees the
    // slot entry but keeps the species entry, which means that only slotGrid tells whether a tile
    // is occupied.
    layer.speciesGrid[7][7] = Jellyfish;  // a creature left this tile
    layer.slotGrid[7][7] = 9;

    rebuildGrids(roster, layer);

    EXPECT_EQ(layer.slotGrid[0][0], 0);
    EXPECT_EQ(layer.speciesGrid[0][0], Hornet);
    EXPECT_EQ(layer.slotGrid[11][3], 1);
    EXPECT_EQ(layer.speciesGrid[11][3], Kitten);
    EXPECT_EQ(layer.slotGrid[5][6], 2);
    EXPECT_EQ(layer.slotGrid[7][7], NoSlot);
    EXPECT_EQ(layer.speciesGrid[7][7], Jellyfish);  // never cleared by a rebuild
    int freeTiles = 0;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            freeTiles += layer.slotGrid[x][y] == NoSlot ? 1 : 0;
        }
    }
    // 144 tiles less the three creatures, the dead one included.
    EXPECT_EQ(freeTiles, 141);
}

TEST(Grids, RecordAtAFreeTileIsTheEmptySpareSlot) {
    CreatureRoster roster;
    roster.slots[0] = creatureAt(Hornet, 1, 2, 9);
    CreatureLayer layer;
    // Before the first rebuild the slot grid names no slot at all.
    EXPECT_EQ(&recordAt(roster, layer, 1, 2), &roster.slots[NoSlot]);
    rebuildGrids(roster, layer);
    // Addresses are compared because recordAt must return the roster's own record, not an equal
    // copy.
    EXPECT_EQ(&recordAt(roster, layer, 1, 2), &roster.slots[0]);
    // The spare slot is a real element of the roster, so a caller can read species -1 and life 0
    // here without checking for a missing record.
    const Creature& free = recordAt(roster, layer, 4, 4);
    EXPECT_EQ(&free, &roster.slots[NoSlot]);
    EXPECT_EQ(free.species, -1);
    EXPECT_EQ(free.life, 0);
}

}  // namespace
}  // namespace veltrisa
