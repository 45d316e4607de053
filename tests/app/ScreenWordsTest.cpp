// The game as words for a screen reader: every tile's name, the cursor tile,
// the panel, the status line and the sentence each action says.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "app/game/ScreenWords.h"

namespace veltrisa {
namespace {

using namespace testing;
using Command = PlayerCommand;

// All the commands reach the game in a single frame, added in the order listed.
FrameInput commands(std::initializer_list<Command> list) {
    FrameInput input;
    for (Command c : list) {
        input.addCommand(c);
    }
    return input;
}

class ScreenWords : public ::testing::Test {
protected:
    ScreenWords() {
        buildSmallIsland(game, StateBrowse);
        // The fill comes first, or it would wipe out the single tiles. In the words, 1 reads as
        // sea, 2 as forest, 4 as rock, 5 as slate and 6 as sand.
        fillGrid(game.world.terrain.terrainGrid, 1);
        game.world.terrain.terrainGrid[5][5] = 6;
        game.world.terrain.terrainGrid[4][4] = 2;
        game.world.terrain.terrainGrid[5][6] = 4;
        game.world.terrain.terrainGrid[11][11] = 5;
    }

    // The returned text is the fixture's own and is written over by the next call; values to
    // compare later, such as a count, must be copied first.
    const ScreenText& frame(const FrameInput& input) {
        runGameFrame(game, input, random, 0.0, *scene);
        describeScreen(game, *words);
        return *words;
    }
    // Rows run against x and columns along y, both from 1: tile (5, 6) is row 7, column 7, held in
    // cells[6][6]. The words must have been written by frame first.
    const char* cell(int x, int y) const { return words->cells[rowOfTile(x) - 1][columnOfTile(y) - 1]; }

    Game game;
    ScriptedRandom random;
    std::unique_ptr<FrameScene> scene = std::make_unique<FrameScene>();
    std::unique_ptr<ScreenText> words = std::make_unique<ScreenText>();
};

TEST_F(ScreenWords, EveryTileIsNamedByRowColumnTerrainAndCreature) {
    frame(up());
    EXPECT_STREQ(cell(11, 0), "Row 1, column 1: sea, empty") << "the top corner";
    EXPECT_STREQ(cell(11, 11), "Row 1, column 12: slate, empty");
    EXPECT_STREQ(cell(0, 0), "Row 12, column 1: sea, empty");
    EXPECT_STREQ(cell(5, 5), "Row 7, column 6: sand, Turtle, life 10");
    EXPECT_STREQ(cell(5, 6), "Row 7, column 7: rock, Hornet, life 7");
    EXPECT_STREQ(cell(4, 4), "Row 8, column 5: forest, Turtle, life 0, crowned, dead");
    EXPECT_STREQ(words->status, "");
    EXPECT_FALSE(words->titleShown);
    EXPECT_FALSE(words->panelShown);
}

TEST_F(ScreenWords, TheCursorTileFollowsTheArrowsDownTheRowsAndAlongTheColumns) {
    game.world.terrain.cursorX = 11;
    game.world.terrain.cursorY = 0;
    frame(up());
    EXPECT_EQ(words->cursorRow, 1);
    EXPECT_EQ(words->cursorColumn, 1);
    // All three moves take effect within one frame: from tile (11, 0) to (9, 1).
    frame(commands({Command::Down, Command::Down, Command::Right}));
    EXPECT_EQ(words->cursorRow, 3);
    EXPECT_EQ(words->cursorColumn, 2);
}

TEST_F(ScreenWords, ThePanelNamesItsButtonsItsFocusAndTheTraitsInItsOrder) {
    frame(commands({Command::Press}));
    frame(commands({Command::Right}));
    EXPECT_TRUE(words->panelShown);
    EXPECT_EQ(words->panelFocus, 1);
    const char* const names[] = {"Move", "Mate", "Kill", "Crown", "Cancel"};
    for (int b = 0; b < ScreenText::ButtonCount; ++b) {
        EXPECT_STREQ(words->buttonNames[b], names[b]);
    }
    EXPECT_STREQ(words->traits,
                 "Armor 1 of 3, Attack 2 of 3, Stealth 3 of 3, Swim 0 of 3, Luck 0 of 3, Speed 0 of 3, Wits 2 of 3, "
                 "Sight 1 of 3, Charm 3 of 3, Vigor 1 of 3");
    EXPECT_STREQ(words->status, "Turtle - Life:10") << "the status line as the game shows it";
    frame(commands({Command::Cancel}));
    // The panel is checked only after a further quiet frame, once the cancelled selection shows.
    frame(up());
    EXPECT_FALSE(words->panelShown);
    EXPECT_STREQ(words->traits, "");
}

// One press: the state it is made in, the tile under the cursor and the exact sentence that must
// follow.
struct SentenceCase {
    const char* name;
    GameState from;
    Tile cursor;
    const char* sentence;
};

// The selected creature is the Turtle on (5, 5) with life 10, so the lives are worked results: the
// fight with the Hornet takes it to 7 and the Hornet from 7 to 5, and mating, placing and moving
// each leave it at 9. Tile (5, 3) is two columns away, past the reach of a fight.
const SentenceCase Sentences[] = {
    {"select", StateBrowse, {5, 6}, "Hornet selected, life 7."},
    {"crown", StateCrown, {5, 6}, "Hornet crowned, life 12."},
    {"fight", StateKill, {5, 6}, "Turtle hit Hornet: Turtle life 7, Hornet life 5."},
    {"fight to the death", StateKill, {4, 4}, "Turtle hit Turtle: Turtle life 8, Turtle life 0, dead."},
    {"fight on one's own tile", StateKill, {5, 5}, "Turtle hit itself: life 6."},
    {"out of reach", StateKill, {5, 3}, "Out of reach: back to browsing."},
    {"mate", StateMate, {6, 5}, "Turtle mated, life 9."},
    {"place", StatePlaceOffspring, {3, 5}, "Offspring placed at row 9, column 6; Turtle life 9."},
    {"move", StateMove, {6, 6}, "Turtle moved to row 6, column 7, life 9."},
    {"the panel's Cancel", StateSelected, {5, 5}, "Back to browsing."},
};

TEST_F(ScreenWords, EachActionSaysWhatItDidInOneSentence) {
    for (const SentenceCase& row : Sentences) {
        SCOPED_TRACE(row.name);
        buildSmallIsland(game, row.from);
        game.world.terrain.cursorX = row.cursor.x;
        game.world.terrain.cursorY = row.cursor.y;
        game.panelFocus = InfoPanel::DeselectButton;
        // Read after the rebuild and before the press, so the check below counts this action's
        // sentence alone.
        const std::uint32_t before = game.lastAction.count;
        frame(commands({Command::Press}));
        EXPECT_STREQ(words->sentence, row.sentence);
        EXPECT_EQ(words->sentenceCount, before + 1);
    }
}

// The text alone cannot tell a repeat from silence, so the count must rise by one for the second
// cancel and stay put in between.
TEST_F(ScreenWords, ASentenceSaidAgainCountsAgainAndNothingElseSaysOne) {
    buildSmallIsland(game, StatePlaceOffspring);
    frame(commands({Command::Cancel}));
    EXPECT_STREQ(words->sentence, "The offspring still waits to be placed.");
    const std::uint32_t first = words->sentenceCount;
    frame(up());
    frame(commands({Command::Up, Command::Left}));
    EXPECT_EQ(words->sentenceCount, first) << "moves and quiet frames say nothing";
    frame(commands({Command::Cancel}));
    EXPECT_STREQ(words->sentence, "The offspring still waits to be placed.");
    EXPECT_EQ(words->sentenceCount, first + 1);
}

TEST_F(ScreenWords, ANewWorldAndTheTitleSayIt) {
    buildSmallIsland(game, StateTitle);
    frame(up());
    EXPECT_TRUE(words->titleShown);
    EXPECT_EQ(words->sentenceCount, 0U);
    scriptNewWorld(random, Kitten);
    frame(commands({Command::Press}));
    EXPECT_FALSE(words->titleShown);
    EXPECT_STREQ(words->sentence, "New world.");
    EXPECT_STREQ(words->status, "Select a creature to crown.");
    // The second world takes draws of its own, so they are scripted again before the frame that
    // makes it. Its sentence has the same text, and the count of 2 tells them apart.
    scriptNewWorld(random, Kitten);
    frame(newWorldKey());
    EXPECT_STREQ(words->sentence, "New world.");
    EXPECT_EQ(words->sentenceCount, 2U);
}

}  // namespace
}  // namespace veltrisa
