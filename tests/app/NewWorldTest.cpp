#include <gtest/gtest.h>

#include <vector>

#include "app/game/NewWorld.h"
#include "world/ScriptedRandom.h"
#include "world/World.h"

namespace veltrisa {
namespace {

TEST(NewWorld, DrawsWindowOriginThenCreaturesThenRiseOffsets) {
    // Map: sea, with sand at column 7, row 3. The first draw is the row
    // origin (3) and the second the column origin (7): the sand must land on
    // tile (0, 0). Drawn the other way round it would not.
    std::vector<std::uint8_t> bytes(144 * 144 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = 0;
        bytes[i + 1] = 140;
        bytes[i + 2] = 151;
        bytes[i + 3] = 255;
    }
    const std::size_t sand = (3 * 144 + 7) * 4;
    bytes[sand] = 202;
    bytes[sand + 1] = 179;
    bytes[sand + 2] = 87;

    auto world = std::make_unique<World>();
    world->terrain.mapCopy = MapPixels(144, 144, bytes.data());
    world->terrain.cursorX = 4;
    world->creatures.speciesGrid[9][9] = Turtle;  // left over from the old world

    testing::ScriptedRandom random;
    random.add({3 + 132, 7 + 264});
    for (int i = 0; i < StartingCreatures; ++i) {
        testing::scriptCreature(random, i % 12, i / 12, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    }
    for (int i = 0; i < 144; ++i) {
        random.add(59);
    }
    startNewWorld(*world, random);

    EXPECT_FALSE(random.ranOut());
    EXPECT_EQ(random.drawsLeft(), 0U);
    EXPECT_EQ(world->terrain.terrainGrid[0][0], 6);
    EXPECT_EQ(world->terrain.cursorX, 0);
    EXPECT_EQ(world->terrain.cursorY, 0);
    EXPECT_EQ(world->roster.slots[34].x, 34 % 12);
    EXPECT_EQ(world->roster.slots[34].life, 8);
    EXPECT_EQ(world->creatures.slotGrid[34 % 12][34 / 12], 34);
    EXPECT_EQ(world->creatures.speciesGrid[9][9], -1);
    EXPECT_EQ(world->creatures.slotGrid[9][9], NoSlot);
    EXPECT_EQ(world->riseOffsets[11][11], 59);
}

}  // namespace
}  // namespace veltrisa
