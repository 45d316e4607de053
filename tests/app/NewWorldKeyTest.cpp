// F5: a new world from any state but the title, handled before the board
// grows and is drawn, leaving the game in StateBrowse with the panel hidden.
#include <gtest/gtest.h>

#include <memory>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "view/SpriteSheets.h"

namespace veltrisa {
namespace {

using namespace testing;

// The world scriptNewWorld makes, after the one frame of growth it gets
// before it is drawn.
void expectScriptedWorld(const Game& game, int species) {
    const World& world = game.world;
    for (int i = 0; i < StartingCreatures; ++i) {
        const Creature& c = world.roster.slots[i];
        EXPECT_EQ(c.species, species) << "slot " << i;
        EXPECT_EQ(c.x, i % BoardSize) << "slot " << i;
        EXPECT_EQ(c.y, i / BoardSize) << "slot " << i;
    }
    EXPECT_TRUE(world.roster.slots[StartingCreatures].isEmpty());
    EXPECT_EQ(world.creatures.speciesGrid[5][5], NoSpecies) << "the old world's Turtle is gone";
    EXPECT_EQ(world.terrain.cursorX, 0);
    EXPECT_EQ(world.terrain.cursorY, 0);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            EXPECT_EQ(world.riseOffsets[x][y], 1) << "tile " << x << ", " << y;
        }
    }
}

struct KeyCase {
    GameState from;
    // Kill, mate and placing show their range; the F5 frame's board still
    // has it, since the board is drawn before browsing clears it.
    int rangeDrawnInTheKeyFrame;
};

const KeyCase KeyStates[] = {
    {StateBrowse, 0}, {StateSelected, 0},       {StateCrown, 0}, {StateKill, 9},
    {StateMate, 9},   {StatePlaceOffspring, 9}, {StateMove, 0},
};

TEST(NewWorldKey, EveryStateButTheTitleGetsANewWorldAndBrowses) {
    for (const KeyCase& row : KeyStates) {
        SCOPED_TRACE(::testing::Message() << "from state " << row.from);
        Game game;
        buildSmallIsland(game, row.from);
        ScriptedRandom random;
        const auto scene = std::make_unique<FrameScene>();
        runGameFrame(game, up(), random, 0.0F, *scene);  // the state's look is up
        scriptNewWorld(random, Hornet);

        runGameFrame(game, newWorldKey(), random, 0.0F, *scene);
        EXPECT_EQ(random.drawsTaken(), NewWorldDraws);
        EXPECT_FALSE(random.ranOut());
        EXPECT_EQ(game.state, StateBrowse);
        EXPECT_FALSE(game.portraitShown);
        EXPECT_EQ(scene->panel.size(), 0U);
        EXPECT_STREQ(game.statusText.text, "");
        expectScriptedWorld(game, Hornet);
        EXPECT_EQ(countDraws(scene->board, speciesSprites[Hornet]), StartingCreatures);
        EXPECT_EQ(countDraws(scene->board, terrainSprites.rangeHighlight), row.rangeDrawnInTheKeyFrame);
        EXPECT_FALSE(game.rangeShown);

        // Whatever waited is gone: a press on a free tile neither places nor moves.
        runGameFrame(game, downOnTile(11, 11), random, 0.0F, *scene);
        EXPECT_EQ(game.state, StateBrowse);
        EXPECT_TRUE(game.world.roster.slots[StartingCreatures].isEmpty());
        EXPECT_EQ(countDraws(scene->board, terrainSprites.rangeHighlight), 0);
    }
}

TEST(NewWorldKey, TheTitleIgnoresIt) {
    Game game;
    buildSmallIsland(game, StateTitle);
    const Game before = game;
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    runGameFrame(game, newWorldKey(3), random, 0.0F, *scene);
    EXPECT_EQ(random.drawsTaken(), 0U);
    EXPECT_EQ(game.state, StateTitle);
    EXPECT_TRUE(scene->titleShown);
    for (int i = 0; i < RosterSize; ++i) {
        EXPECT_EQ(game.world.roster.slots[i], before.world.roster.slots[i]) << "slot " << i;
    }
}

TEST(NewWorldKey, SeveralPressesInOneFrameEachMakeAWorldAndTheLastStays) {
    Game game;
    buildSmallIsland(game, StateKill);
    ScriptedRandom random;
    scriptNewWorld(random, Hornet);
    scriptNewWorld(random, Jellyfish);
    scriptNewWorld(random, Kitten);
    const auto scene = std::make_unique<FrameScene>();
    runGameFrame(game, newWorldKey(3), random, 0.0F, *scene);
    EXPECT_EQ(random.drawsTaken(), 3 * NewWorldDraws);
    EXPECT_FALSE(random.ranOut());
    EXPECT_EQ(game.state, StateBrowse);
    expectScriptedWorld(game, Kitten);
}

// The key leaves the latch alone, and the browsing handler of the same frame
// already works on the new world.
TEST(NewWorldKey, TheLatchIsLeftAsItWas) {
    struct LatchCase {
        bool armed;
        GameState after;
    };
    const LatchCase cases[] = {{true, StateSelected}, {false, StateBrowse}};
    for (const LatchCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << "armed " << row.armed);
        Game game;
        buildSmallIsland(game, StateMove);
        game.clickArmed = row.armed;
        ScriptedRandom random;
        scriptNewWorld(random, Turtle);
        FrameInput input = downOnTile(1, 0);
        input.newWorldKeyPresses = 1;
        const auto scene = std::make_unique<FrameScene>();
        runGameFrame(game, input, random, 0.0F, *scene);
        EXPECT_EQ(game.state, row.after);
        EXPECT_FALSE(game.clickArmed);
        if (row.after == StateSelected) {
            EXPECT_EQ(game.selectedCopy, game.world.roster.slots[1]);
        }
    }
}

}  // namespace
}  // namespace veltrisa
