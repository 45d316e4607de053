// The keys' and controllers' commands, state by state: where the cursor tile
// and the panel's focus go, what a press at the cursor does, how Escape
// goes back, and how a command and a pointer press share one frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "app/loop/InputTranslator.h"
#include "world/CreatureRoster.h"

namespace veltrisa {
namespace {

using namespace testing;
using Command = PlayerCommand;

// Commands are added in list order, which is the order they act in. The default frame has the
// pointer's button up; a row that mixes keys and pointer passes its own input, such as
// downOnTile(5, 3). input is a copy, so the caller's frame stays as it was.
FrameInput commands(std::initializer_list<Command> list, FrameInput input = up()) {
    for (Command c : list) {
        input.addCommand(c);
    }
    return input;
}

// Hands out a reference, so an effect can write straight into the expected game's record.
Creature& slot(Game& game, int index) { return game.world.roster.slots[index]; }

// One frame played from a prepared game. to, cursor, focus and keysShown are compared directly, so
// effect need only describe changes to the roster, selectedCopy and pendingOffspring; with nullptr
// all of those must stay as they were.
struct CommandCase {
    const char* name;
    GameState from;
    Tile cursorBefore;
    int focusBefore;
    FrameInput input;
    GameState to;
    Tile cursor;
    // The panel's buttons count from 0: Move, Mate, Kill, Crown, Cancel. PanelButton2 therefore
    // presses index 1, Mate, and does not move the focus.
    int focus;
    bool keysShown;
    // What the frame changes in the records or the selection; nullptr for nothing.
    void (*effect)(Game& expected);
};

// The rows rest on the fixture's layout: the selected turtle on (5, 5), the hornet next to it on
// (5, 6), a kitten out of reach on (5, 3), another creature on (6, 5) and nothing on (6, 6). In
// the row with several arrows, Up, Up, Right, Down lead from (5, 5) over (6, 5), (7, 5) and (7, 6)
// to (6, 6). Selecting a creature sets the focus to 0, so a 3 left from earlier is lost.
const CommandCase Cases[] = {
    // Every arrow moves one tile along the board: Up towards the upper
    // right (x + 1), then clockwise.
    {"browse: Up", StateBrowse, {5, 5}, 0, commands({Command::Up}), StateBrowse, {6, 5}, 0, true, nullptr},
    {"browse: Right", StateBrowse, {5, 5}, 0, commands({Command::Right}), StateBrowse, {5, 6}, 0, true, nullptr},
    {"browse: Down", StateBrowse, {5, 5}, 0, commands({Command::Down}), StateBrowse, {4, 5}, 0, true, nullptr},
    {"browse: Left", StateBrowse, {5, 5}, 0, commands({Command::Left}), StateBrowse, {5, 4}, 0, true, nullptr},
    {"browse: several in one frame, in order",
     StateBrowse,
     {5, 5},
     0,
     commands({Command::Up, Command::Up, Command::Right, Command::Down}),
     StateBrowse,
     {6, 6},
     0,
     true,
     nullptr},
    {"the board's top and right edges stop the cursor",
     StateMove,
     {11, 11},
     0,
     commands({Command::Up, Command::Right}),
     StateMove,
     {11, 11},
     0,
     true,
     nullptr},
    {"the board's bottom and left edges stop the cursor",
     StateCrown,
     {0, 0},
     0,
     commands({Command::Down, Command::Left}),
     StateCrown,
     {0, 0},
     0,
     true,
     nullptr},
    {"browse: the panel's commands do nothing",
     StateBrowse,
     {5, 5},
     0,
     commands({Command::PanelButton1, Command::PanelButton5, Command::FocusNext}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},

    {"browse: Press selects the creature on the cursor tile, the focus on Move",
     StateBrowse,
     {5, 6},
     3,
     commands({Command::Press}),
     StateSelected,
     {5, 6},
     0,
     true,
     [](Game& g) { g.selectedCopy = slot(g, NeighbourHornet); }},
    {"browse: Press on a free tile does nothing",
     StateBrowse,
     {6, 6},
     0,
     commands({Command::Press}),
     StateBrowse,
     {6, 6},
     0,
     true,
     nullptr},
    {"browse: Escape stays",
     StateBrowse,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    {"crown: move then press crowns there",
     StateCrown,
     {5, 5},
     0,
     commands({Command::Right, Command::Press}),
     StateBrowse,
     {5, 6},
     0,
     true,
     [](Game& g) {
         // Right has brought the cursor from (5, 5) to the hornet's tile before Press acts.
         // Crowning also sets life to 12, so both fields are expected.
         slot(g, NeighbourHornet).crowned = 1;
         slot(g, NeighbourHornet).life = 12;
     }},
    {"kill: Press out of reach goes back",
     StateKill,
     {5, 3},
     0,
     commands({Command::Press}),
     StateBrowse,
     {5, 3},
     0,
     true,
     nullptr},
    {"mate: Press on the neighbour breeds",
     StateMate,
     {6, 5},
     0,
     commands({Command::Press}),
     StatePlaceOffspring,
     {6, 5},
     0,
     true,
     [](Game& g) {
         // The offspring waits in pendingOffspring and no roster slot is filled yet; the selected
         // turtle's own record ends with a life of 9.
         g.pendingOffspring = creature(Turtle, 0, 0, 8, {1, 1, 2, 2, 1, 1, 2, 2, 1, 2}, true);
         slot(g, SelectedTurtle).life = 9;
     }},
    {"move: Press on a taken tile waits",
     StateMove,
     {6, 5},
     0,
     commands({Command::Press}),
     StateMove,
     {6, 5},
     0,
     true,
     nullptr},
    {"crown: Escape goes back",
     StateCrown,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    {"kill: Escape goes back",
     StateKill,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    {"mate: Escape goes back",
     StateMate,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    {"move: Escape goes back",
     StateMove,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    // No offspring and no life paid for it is lost to a stray Escape.
    {"place: Escape leaves the prompt as it is",
     StatePlaceOffspring,
     {5, 5},
     0,
     commands({Command::Cancel}),
     StatePlaceOffspring,
     {5, 5},
     0,
     true,
     nullptr},
    {"place: the cursor still moves and Press places",
     StatePlaceOffspring,
     {5, 5},
     0,
     commands({Command::Cancel, Command::Down, Command::Down, Command::Press}),
     StateBrowse,
     {3, 5},
     0,
     true,
     [](Game& g) {
         // Cancel is ignored here, then two Downs take the cursor from (5, 5) to (3, 5). The
         // offspring lands in the slot just after the fixture's creatures, with its position
         // replaced by that tile.
         g.world.roster.slots[FixtureCreatures] = fixtureOffspring();
         g.world.roster.slots[FixtureCreatures].x = 3;
         g.world.roster.slots[FixtureCreatures].y = 5;
         slot(g, SelectedTurtle).life = 9;
     }},

    // The panel: the cursor tile stays on the selected creature.
    {"selected: Right and FocusNext move the focus",
     StateSelected,
     {5, 5},
     0,
     commands({Command::Right, Command::FocusNext}),
     StateSelected,
     {5, 5},
     2,
     true,
     nullptr},
    {"selected: the focus stops at Cancel",
     StateSelected,
     {5, 5},
     3,
     commands({Command::Right, Command::FocusNext, Command::Right}),
     StateSelected,
     {5, 5},
     4,
     true,
     nullptr},
    {"selected: the focus stops at Move",
     StateSelected,
     {5, 5},
     1,
     commands({Command::Left, Command::FocusPrevious}),
     StateSelected,
     {5, 5},
     0,
     true,
     nullptr},
    {"selected: Up and Down move neither the focus nor the cursor",
     StateSelected,
     {5, 5},
     2,
     commands({Command::Up, Command::Down}),
     StateSelected,
     {5, 5},
     2,
     true,
     nullptr},
    {"selected: Press presses the focused button",
     StateSelected,
     {5, 5},
     2,
     commands({Command::Press}),
     StateKill,
     {5, 5},
     2,
     true,
     nullptr},
    {"selected: Press with the focus on Move",
     StateSelected,
     {5, 5},
     0,
     commands({Command::Press}),
     StateMove,
     {5, 5},
     0,
     true,
     nullptr},
    {"selected: 2 presses Mate whatever the focus",
     StateSelected,
     {5, 5},
     4,
     commands({Command::PanelButton2}),
     StateMate,
     {5, 5},
     4,
     true,
     nullptr},
    {"selected: 4 presses Crown",
     StateSelected,
     {5, 5},
     0,
     commands({Command::PanelButton4}),
     StateCrown,
     {5, 5},
     0,
     true,
     nullptr},
    {"selected: 5 presses Cancel",
     StateSelected,
     {5, 5},
     0,
     commands({Command::PanelButton5}),
     StateBrowse,
     {5, 5},
     0,
     true,
     nullptr},
    {"selected: Escape goes back",
     StateSelected,
     {5, 5},
     1,
     commands({Command::Cancel}),
     StateBrowse,
     {5, 5},
     1,
     true,
     nullptr},
    // Commands run in order, each in the state the one before left.
    {"browse: Press, Right, Press selects, then takes Mate",
     StateBrowse,
     {5, 5},
     0,
     commands({Command::Press, Command::Right, Command::Press}),
     StateMate,
     {5, 5},
     1,
     true,
     [](Game& g) { g.selectedCopy = slot(g, SelectedTurtle); }},

    // A command that acts spends the latch first: the pointer's press in the
    // same frame is not taken too.
    {"a key's press and a pointer's press in one frame: the key's acts",
     StateBrowse,
     {5, 6},
     0,
     commands({Command::Press}, downOnTile(5, 3)),
     StateSelected,
     {5, 6},
     0,
     true,
     [](Game& g) { g.selectedCopy = slot(g, NeighbourHornet); }},
    {"a key that does not act leaves the pointer's press, which hides the keys' look",
     StateBrowse,
     {5, 5},
     0,
     commands({Command::Right}, downOnTile(5, 3)),
     StateSelected,
     {5, 3},
     0,
     false,
     [](Game& g) { g.selectedCopy = slot(g, FarKitten); }},
    {"a pointer press that does not act leaves the keys' look",
     StateCrown,
     {5, 5},
     0,
     commands({Command::Up}, downOnTile(6, 6)),
     StateCrown,
     {6, 6},
     0,
     true,
     nullptr},
};

// Each row gets its own game, so no row depends on another. The EXPECT checks do not stop the
// loop; a failure is reported under the row's name and the remaining rows still run.
TEST(CommandOutcome, EachStateTakesItsCommands) {
    for (const CommandCase& row : Cases) {
        SCOPED_TRACE(row.name);
        Game game;
        buildSmallIsland(game, row.from);
        // Set after buildSmallIsland, so that the row's values and not the fixture's are in force
        // when the frame runs.
        game.world.terrain.cursorX = row.cursorBefore.x;
        game.world.terrain.cursorY = row.cursorBefore.y;
        game.panelFocus = row.focusBefore;
        // A full copy from before the frame: whatever effect leaves alone is expected unchanged.
        Game expected = game;
        if (row.effect != nullptr) {
            row.effect(expected);
        }
        // Nothing is scripted, and the check on drawsTaken at the end holds each row to taking no
        // random draw, breeding included.
        ScriptedRandom random;
        const auto scene = std::make_unique<FrameScene>();
        runGameFrame(game, row.input, random, 0.0, *scene);

        EXPECT_EQ(game.state, row.to);
        EXPECT_EQ(game.world.terrain.cursorX, row.cursor.x);
        EXPECT_EQ(game.world.terrain.cursorY, row.cursor.y);
        EXPECT_EQ(game.panelFocus, row.focus);
        EXPECT_EQ(game.keysShown, row.keysShown);
        // RosterSize takes in the spare slot 100, so a creature written there by mistake shows up
        // as well.
        for (int i = 0; i < RosterSize; ++i) {
            EXPECT_EQ(game.world.roster.slots[i], expected.world.roster.slots[i]) << "slot " << i;
        }
        EXPECT_EQ(game.selectedCopy, expected.selectedCopy);
        EXPECT_EQ(game.pendingOffspring, expected.pendingOffspring);
        EXPECT_EQ(random.drawsTaken(), 0U);
    }
}

// The pointer's latch belongs to the pointer: a key acts while the button is
// held from an earlier press.
TEST(CommandOutcome, AKeyActsWhileThePointersButtonIsHeld) {
    Game game;
    buildSmallIsland(game, StateCrown);
    // Only y changes; with the fixture's x of 5 the cursor stands on the hornet at (5, 6).
    game.world.terrain.cursorY = 6;
    // A disarmed latch stands for a button still held after an earlier press, so the pointer
    // cannot act in this frame.
    game.clickArmed = false;
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    // The button is down away from the board, so the crown checked below can come only from the
    // key's Press at the cursor.
    runGameFrame(game, commands({Command::Press}, downOffBoard()), random, 0.0, *scene);
    EXPECT_EQ(game.state, StateBrowse);
    EXPECT_TRUE(slot(game, NeighbourHornet).isCrowned());
}

// On the title only a press counts: it starts the game as a click does.
TEST(CommandOutcome, OnTheTitleOnlyAPressStartsTheGame) {
    Game game;
    buildSmallIsland(game, StateTitle);
    ScriptedRandom random;
    // The draws for a new world are queued before the first frame, so if one of the commands below
    // started the game, drawsTaken would show it.
    scriptNewWorld(random, Kitten);
    const auto scene = std::make_unique<FrameScene>();
    runGameFrame(game,
                 commands({Command::Up, Command::Cancel, Command::PanelButton1, Command::FocusNext, Command::Left}),
                 random, 0.0, *scene);
    EXPECT_EQ(game.state, StateTitle);
    EXPECT_EQ(random.drawsTaken(), 0U);
    // The same game goes on with Press alone, which makes a world with exactly NewWorldDraws draws
    // and asks for the first creature to crown.
    runGameFrame(game, commands({Command::Press}), random, 0.0, *scene);
    EXPECT_EQ(game.state, StateCrown);
    EXPECT_EQ(random.drawsTaken(), NewWorldDraws);
    EXPECT_STREQ(game.statusText.text, "Select a creature to crown.");
}

// From the left corner, Up and Right alone reach every tile, and Down and
// Left every tile back.
TEST(CommandOutcome, ArrowsReachEveryTile) {
    // Marked from the game's own cursor, so a tile counts only when the arrows really led there.
    bool reached[BoardSize][BoardSize] = {};
    Game game;
    buildSmallIsland(game, StateBrowse);
    game.world.terrain.cursorX = 0;
    game.world.terrain.cursorY = 0;
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    for (int row = 0; row < BoardSize; ++row) {
        // The path snakes over the board: even rows run towards y = 11, odd rows back to y = 0,
        // and Up leads to the next x in between.
        const Command along = row % 2 == 0 ? Command::Right : Command::Left;
        // Each tile is marked before the step away from it. The twelfth step of a row runs against
        // the edge and stays, so the cursor is still on the row's last tile when Up follows.
        for (int step = 0; step < BoardSize; ++step) {
            reached[game.world.terrain.cursorX][game.world.terrain.cursorY] = true;
            runGameFrame(game, commands({along}), random, 0.0, *scene);
        }
        runGameFrame(game, commands({Command::Up}), random, 0.0, *scene);
    }
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            EXPECT_TRUE(reached[x][y]) << "tile " << x << ", " << y;
        }
    }
    // The Up after the last row also meets the edge, so x stays at 11 instead of reaching 12.
    EXPECT_EQ(game.world.terrain.cursorX, BoardSize - 1);
}

// A press at the cursor tile is the pointer's press on that tile: on every
// tile, in every state that acts on the board, with room in the roster and
// without, both leave the same game (but for the latch, which the held
// button keeps spent).
TEST(CommandOutcome, APressAtTheCursorIsThePointersPressOnThatTile) {
    // In StateSelected Press acts on the focused panel button, and on the title it starts the
    // game, so neither state has a board tile to compare.
    const GameState states[] = {StateBrowse, StateCrown, StateKill, StateMate, StatePlaceOffspring, StateMove};
    for (const bool full : {false, true}) {
        for (const GameState state : states) {
            for (int x = 0; x < BoardSize; ++x) {
                for (int y = 0; y < BoardSize; ++y) {
                    SCOPED_TRACE(::testing::Message()
                                 << "state " << state << " tile " << x << ", " << y << (full ? " full roster" : ""));
                    auto byPointer = std::make_unique<Game>();
                    buildSmallIsland(*byPointer, state);
                    if (full) {
                        fillRosterAwayFromSelected(*byPointer);
                    }
                    // Copied before either frame, so the two games differ only in the cursor,
                    // which the key needs on the tile beforehand. The pointer's press moves the
                    // cursor itself, and the cursor checks below compare where both end up.
                    auto byKey = std::make_unique<Game>(*byPointer);
                    byKey->world.terrain.cursorX = x;
                    byKey->world.terrain.cursorY = y;
                    ScriptedRandom random;
                    const auto scene = std::make_unique<FrameScene>();
                    runGameFrame(*byPointer, downOnTile(x, y), random, 0.0, *scene);
                    runGameFrame(*byKey, commands({Command::Press}), random, 0.0, *scene);

                    EXPECT_EQ(byKey->state, byPointer->state);
                    EXPECT_EQ(byKey->world.terrain.cursorX, byPointer->world.terrain.cursorX);
                    EXPECT_EQ(byKey->world.terrain.cursorY, byPointer->world.terrain.cursorY);
                    EXPECT_EQ(byKey->selectedCopy, byPointer->selectedCopy);
                    EXPECT_EQ(byKey->pendingOffspring, byPointer->pendingOffspring);
                    for (int i = 0; i < RosterSize; ++i) {
                        // ASSERT ends the test at the first slot that differs; EXPECT could report
                        // up to 101 slots for each combination of tile, state and roster.
                        ASSERT_EQ(byKey->world.roster.slots[i], byPointer->world.roster.slots[i]) << "slot " << i;
                    }
                }
            }
        }
    }
}

// The keys as a player presses them, through the translator: a held Enter
// repeats, and its repeats never press again; a new press does.
TEST(CommandOutcome, AHeldEnterActsOncePerPress) {
    Game game;
    buildSmallIsland(game, StateBrowse);
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    // One translator serves all frames, since it has to remember from frame to frame that Enter is
    // down.
    InputTranslator translator;
    const auto frame = [&](std::initializer_list<WindowEvent> events) {
        for (const WindowEvent& e : events) {
            translator.take(e);
        }
        runGameFrame(game, translator.finishFrame(), random, 0.0, *scene);
    };
    const WindowEvent enter = WindowEvent::keyPressed(WindowEvent::Key::Enter);
    frame({enter});
    EXPECT_EQ(game.state, StateSelected);
    // Repeats are tried both twice in one frame and alone in the next. If one counted as a press,
    // it would press the focused Move and the state would be StateMove.
    frame({enter, enter});
    frame({enter});
    EXPECT_EQ(game.state, StateSelected) << "the system's repeats of the held Enter";
    // Release and new press come in the same frame, and their order matters: the release must
    // reach the translator first, or the press would look like another repeat.
    frame({WindowEvent::keyReleased(WindowEvent::Key::Enter), enter});
    EXPECT_EQ(game.state, StateMove) << "a new press presses the focused button, Move";
}

}  // namespace
}  // namespace veltrisa
