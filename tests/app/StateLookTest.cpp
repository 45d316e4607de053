// What each state shows, set again in every frame whatever the mouse does:
// the status text with its position and colour, the panel flag and the
// range highlight.
#include <gtest/gtest.h>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "view/SpriteSheets.h"
#include "view/notice/ImageNotice.h"
#include "world/RandomSource.h"

#include <memory>

namespace veltrisa {
namespace {

using namespace testing;

constexpr Rgba White{255, 255, 255, 255};
constexpr Rgba Brown{59, 44, 17, 255};
// What the screen showed before the frame; "unchanged" rows keep it.
constexpr Rgba LeftColour{1, 2, 3, 4};
constexpr int LeftX = 7;
constexpr int LeftY = 9;
constexpr int LeftRangeX = 1;
constexpr int LeftRangeY = 2;

struct LookCase {
    GameState state;
    const char* text;
    int x;
    int y;
    Rgba colour;
    bool portraitShown;
    bool rangeShown;
    int rangeX;
    int rangeY;
};

// The Turtle on (5, 5), life 10, is selected.
const LookCase Looks[] = {
    {StateTitle, "", LeftX, LeftY, LeftColour, false, true, LeftRangeX, LeftRangeY},
    {StateBrowse, "", LeftX, LeftY, LeftColour, false, false, LeftRangeX, LeftRangeY},
    {StateSelected, "Turtle - Life:10", 293, 113, Brown, true, true, LeftRangeX, LeftRangeY},
    {StateCrown, "Select a creature to crown.", 0, 0, White, false, true, LeftRangeX, LeftRangeY},
    {StateKill, "Select a creature to kill.", 0, 0, White, false, true, 5, 5},
    {StateMate, "Select a mate of the same species.", 0, 0, White, false, true, 5, 5},
    {StatePlaceOffspring, "Select a tile to place your offspring.", 0, 0, White, false, true, 5, 5},
    {StateMove, "Select a tile to move to.", 0, 0, White, false, true, LeftRangeX, LeftRangeY},
};

struct MouseCase {
    const char* name;
    bool armed;
    FrameInput input;
};

// The look does not wait for the mouse: it is set with the button up, and
// with it held down while the latch is spent.
const MouseCase Mice[] = {
    {"button up, latch armed", true, up()},
    {"button held, latch spent", false, downOnTile(6, 6)},
};

TEST(StateLook, EveryStateSetsItsLookInEveryFrame) {
    for (const MouseCase& mouse : Mice) {
        for (const LookCase& look : Looks) {
            SCOPED_TRACE(::testing::Message() << mouse.name << ", state " << look.state);
            Game game;
            buildSmallIsland(game, look.state);
            game.clickArmed = mouse.armed;
            setStatusText(game.statusText, "left over");
            game.statusText.x = LeftX;
            game.statusText.y = LeftY;
            game.statusText.colour = LeftColour;
            game.portraitShown = !look.portraitShown;
            game.rangeShown = true;
            game.rangeCentreX = LeftRangeX;
            game.rangeCentreY = LeftRangeY;

            ScriptedRandom random;
            const auto scene = std::make_unique<FrameScene>();
            runGameFrame(game, mouse.input, random, 0.0F, *scene);

            EXPECT_EQ(game.state, look.state);
            EXPECT_STREQ(game.statusText.text, look.text);
            EXPECT_EQ(game.statusText.x, look.x);
            EXPECT_EQ(game.statusText.y, look.y);
            EXPECT_EQ(game.statusText.colour, look.colour);
            EXPECT_EQ(game.portraitShown, look.portraitShown);
            EXPECT_EQ(game.rangeShown, look.rangeShown);
            EXPECT_EQ(game.rangeCentreX, look.rangeX);
            EXPECT_EQ(game.rangeCentreY, look.rangeY);
            EXPECT_EQ(scene->titleShown, look.state == StateTitle);
        }
    }
}

// The life line is the selection's copy, taken when it was selected.
TEST(StateLook, TheLifeLineFollowsTheSelectedCopy) {
    Game game;
    buildSmallIsland(game, StateSelected);
    game.selectedCopy.life = 123;
    game.selectedCopy.species = Kitten;
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    runGameFrame(game, up(), random, 0.0F, *scene);
    EXPECT_STREQ(game.statusText.text, "Kitten - Life:123");
}

// The panel shows the creature on the cursor tile, and only while the
// panel flag is set; the portrait only for a tile a creature stands on.
struct PanelCase {
    const char* name;
    GameState state;
    Tile cursor;
    std::size_t panelDraws;
    int portraitSpecies;  // NoSpecies: no portrait
    int fill;             // the trait value of every bar, or -1 when the bars differ
};

const PanelCase Panels[] = {
    {"selected, on the selected Turtle", StateSelected, {5, 5}, 21, Turtle, -1},
    {"selected, the cursor on the Hornet", StateSelected, {5, 6}, 21, Hornet, 3},
    {"selected, the cursor on a free tile", StateSelected, {6, 6}, 21, NoSpecies, 0},
    {"browsing", StateBrowse, {5, 6}, 0, NoSpecies, -1},
    {"crowning", StateCrown, {5, 5}, 0, NoSpecies, -1},
    {"moving", StateMove, {5, 5}, 0, NoSpecies, -1},
};

TEST(StateLook, ThePanelShowsTheCursorTilesCreatureOnlyWhileShown) {
    for (const PanelCase& row : Panels) {
        SCOPED_TRACE(row.name);
        Game game;
        buildSmallIsland(game, row.state);
        game.world.terrain.cursorX = row.cursor.x;
        game.world.terrain.cursorY = row.cursor.y;
        ScriptedRandom random;
        const auto scene = std::make_unique<FrameScene>();
        runGameFrame(game, up(), random, 0.0F, *scene);

        EXPECT_EQ(scene->panel.size(), row.panelDraws);
        if (row.portraitSpecies == NoSpecies) {
            EXPECT_EQ(scene->portrait.size(), 0U);
        } else {
            ASSERT_EQ(scene->portrait.size(), 1U);
            EXPECT_EQ(scene->portrait[0].cell, speciesSprites[row.portraitSpecies]);
            EXPECT_EQ(scene->portrait[0].x, 365.0F);
            EXPECT_EQ(scene->portrait[0].y, 162.0F);
        }
        if (row.fill >= 0) {
            EXPECT_EQ(countDraws(scene->panel, InfoPanel::barFillSprite(row.fill)), TraitCount);
        }
    }
}

// A button press is handled after the panel's look is set: the panel and the
// life line stay for that frame and give way to the prompt in the next.
TEST(StateLook, TheFrameOfAButtonPressStillShowsThePanel) {
    Game game;
    buildSmallIsland(game, StateSelected);
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();

    runGameFrame(game, downOnButton(InfoPanel::MoveButton), random, 0.0F, *scene);
    EXPECT_EQ(game.state, StateMove);
    EXPECT_EQ(scene->panel.size(), 21U);
    EXPECT_EQ(scene->portrait.size(), 1U);
    EXPECT_STREQ(game.statusText.text, "Turtle - Life:10");

    runGameFrame(game, up(), random, 0.0F, *scene);
    EXPECT_EQ(scene->panel.size(), 0U);
    EXPECT_EQ(scene->portrait.size(), 0U);
    EXPECT_STREQ(game.statusText.text, "Select a tile to move to.");
    EXPECT_EQ(game.statusText.colour, White);
}

// The notice of pictures that could not be loaded shows in every frame of
// every state, the title's among them, and not at all once every picture
// loaded; a press leaves it as it was.
TEST(StateLook, TheImageNoticeShowsInEveryStateOrNever) {
    const ImageNotice notice = composeImageNotice(
        {ImageFailure{ImageFailure::Kind::NotFound, "tiles.png", "not found", {"/home/ada/images"}}});
    NoticeDraws expected;
    layoutImageNotice(notice, expected);
    ASSERT_EQ(expected.band.size(), 1U);
    for (const bool failed : {true, false}) {
        for (const LookCase& look : Looks) {
            SCOPED_TRACE(::testing::Message()
                         << (failed ? "a picture failed" : "all loaded") << ", state " << look.state);
            Game game;
            buildSmallIsland(game, look.state);
            if (failed) game.imageNotice = notice;
            // A press on the title makes a new world: real draws for it.
            SeededRandom random(7);
            auto scene = std::make_unique<FrameScene>();
            runGameFrame(game, downOnTile(6, 6), random, 0.0F, *scene);
            runGameFrame(game, up(), random, 0.0F, *scene);
            ASSERT_EQ(scene->notice.band.size(), failed ? 1U : 0U);
            ASSERT_EQ(scene->notice.letters.size(), failed ? expected.letters.size() : 0U);
            for (std::size_t i = 0; i < scene->notice.letters.size(); ++i) {
                EXPECT_TRUE(scene->notice.letters[i].cell == expected.letters[i].cell);
                EXPECT_EQ(scene->notice.letters[i].x, expected.letters[i].x);
                EXPECT_EQ(scene->notice.letters[i].y, expected.letters[i].y);
            }
        }
    }
}

}  // namespace
}  // namespace veltrisa
