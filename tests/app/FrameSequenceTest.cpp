// Presses that span several frames: drags with the button held, the latch
// that waits for the button to come up, the title press, and creatures that
// die and come back.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "view/SpriteSheets.h"

namespace veltrisa {
namespace {

using namespace testing;

// One frame of a sequence and what the game holds after it. The cursor
// highlight is drawn only while the latch was armed when the board was drawn.
struct Step {
    // Names the step in the failure message, since the expectations are shared by all steps.
    const char* what;
    FrameInput input;
    GameState state;
    // The latch after the frame, while cursorHighlightDrawn reflects it before the frame. Within a
    // sequence a step's highlight therefore matches the armed value of the step ahead of it.
    bool armed;
    // Changes only when an armed press picks a tile; while a spent press is held it stays on the
    // last tile picked, wherever the pointer goes.
    Tile cursor;
    bool cursorHighlightDrawn;
};

// Runs a table of frames on one game, so that state, latch and cursor carry over from step to step
// and from one play call to the next.
class FrameSequence : public ::testing::Test {
protected:
    // The checks are EXPECTs, so a failed step does not stop those after it. Afterwards scene
    // holds the drawing of the last step only.
    void play(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            runGameFrame(game, step.input, random, 0.0F, scene);
            EXPECT_EQ(game.state, step.state);
            EXPECT_EQ(game.clickArmed, step.armed);
            EXPECT_EQ(game.world.terrain.cursorX, step.cursor.x);
            EXPECT_EQ(game.world.terrain.cursorY, step.cursor.y);
            EXPECT_EQ(countDraws(scene.board, terrainSprites.cursorHighlight), step.cursorHighlightDrawn ? 1 : 0);
        }
    }

    Creature& slot(int index) { return game.world.roster.slots[index]; }

    Game game;
    ScriptedRandom random;
    FrameScene scene;
};

// An ignored press leaves the latch armed, so the same held button can still move the creature
// once it gets to a free tile. The move then uses up the press, and the living creature dragged
// over next is not selected.
TEST_F(FrameSequence, DraggingFromAnOccupiedOntoAFreeTileMovesThere) {
    buildSmallIsland(game, StateMove);
    play({
        {"press on a neighbour: ignored", downOnTile(6, 5), StateMove, true, {6, 5}, true},
        {"drag over another creature", downOnTile(5, 6), StateMove, true, {5, 6}, true},
        {"drag onto a free tile: moved", downOnTile(6, 6), StateBrowse, false, {6, 6}, true},
        {"held over a living creature: not selected", downOnTile(5, 6), StateBrowse, false, {6, 6}, false},
        {"still held", downOnTile(5, 6), StateBrowse, false, {6, 6}, false},
        {"released: the latch re-arms", up(), StateBrowse, true, {6, 6}, false},
        {"the vacated tile selects nothing", downOnTile(5, 5), StateBrowse, true, {5, 5}, true},
    });
    EXPECT_EQ(slot(SelectedTurtle).x, 6);
    EXPECT_EQ(slot(SelectedTurtle).y, 6);
    EXPECT_EQ(slot(SelectedTurtle).life, 9);
    // The first slot after the fixture's creatures is still free: the move changed the existing
    // record and did not add a second one.
    EXPECT_TRUE(slot(FixtureCreatures).isEmpty());
}

// One press places one offspring: after (4, 5) has taken it, dragging on over the free tile (6, 6)
// places nothing and leaves the cursor behind.
TEST_F(FrameSequence, DraggingFromAnOccupiedOntoAFreeTilePlacesTheOffspringThere) {
    buildSmallIsland(game, StatePlaceOffspring);
    play({
        {"press on the parent: ignored", downOnTile(5, 5), StatePlaceOffspring, true, {5, 5}, true},
        {"drag onto a free tile: placed", downOnTile(4, 5), StateBrowse, false, {4, 5}, true},
        {"dragged on over another free tile", downOnTile(6, 6), StateBrowse, false, {4, 5}, false},
        {"released", up(), StateBrowse, true, {4, 5}, false},
    });
    Creature placed = fixtureOffspring();
    placed.x = 4;
    placed.y = 5;
    EXPECT_EQ(slot(FixtureCreatures), placed);
    EXPECT_TRUE(slot(FixtureCreatures + 1).isEmpty());
    EXPECT_EQ(slot(SelectedTurtle).life, 9);
}

// The sequence is split in two so the life can be read in between: 10 goes to 9 at the mating and
// to 8 at the placing. With both parents the same creature, the offspring has exactly its traits.
TEST_F(FrameSequence, MatingWithOneselfCostsOneNowAndOneMoreAtPlacing) {
    buildSmallIsland(game, StateMate);
    play({
        {"press on one's own tile", downOnTile(5, 5), StatePlaceOffspring, false, {5, 5}, true},
        {"released", up(), StatePlaceOffspring, true, {5, 5}, false},
    });
    EXPECT_EQ(slot(SelectedTurtle).life, 9);
    play({{"place it next to the parent", downOnTile(6, 6), StateBrowse, false, {6, 6}, true}});
    EXPECT_EQ(slot(SelectedTurtle).life, 8);
    EXPECT_EQ(slot(FixtureCreatures), creature(Turtle, 6, 6, 5, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, true));
}

// In StateSelected a press that hits no button leaves the latch armed, so the drag acts on the
// first button it reaches. The cursor stays at (5, 5), as this state does not pick tiles.
TEST_F(FrameSequence, APressBetweenButtonsWaitsForTheDragToReachOne) {
    const InfoPanel::WindowBox move = buttonBox(InfoPanel::MoveButton);
    const InfoPanel::WindowBox mate = buttonBox(InfoPanel::MateButton);
    const int row = (mate.top + mate.bottom) / 2;
    buildSmallIsland(game, StateSelected);
    play({
        {"between Move and Mate", downAt(move.right + 7, row), StateSelected, true, {5, 5}, true},
        {"still between", downAt(mate.left - 5, row + 5), StateSelected, true, {5, 5}, true},
        {"onto Mate", downAt(mate.left, row), StateMate, false, {5, 5}, true},
        {"held", downAt(mate.left, row), StateMate, false, {5, 5}, false},
        {"released", up(), StateMate, true, {5, 5}, false},
    });
    // Built afresh because the first sequence has already left StateSelected for StateMate.
    buildSmallIsland(game, StateSelected);
    play({
        {"in the strip above the buttons", downAt(move.left + 8, move.top - 5), StateSelected, true, {5, 5}, true},
        {"down onto Move", downAt(move.left + 8, move.top), StateMove, false, {5, 5}, true},
    });
}

TEST_F(FrameSequence, TheTitlePressMakesANewWorldAndTheFirstCrowningNeedsANewPress) {
    buildSmallIsland(game, StateTitle);
    scriptNewWorld(random, Jellyfish);

    // The waiting frame must not start a world: the count of draws checked after the press would
    // show any taken here.
    play({{"the title waits", up(), StateTitle, true, {5, 5}, true}});
    EXPECT_TRUE(scene.titleShown);

    play({{"a press anywhere", downAt(700, 20), StateCrown, false, {0, 0}, true}});
    // The new world and the crown prompt, in the very frame of the press.
    EXPECT_EQ(random.drawsTaken(), NewWorldDraws);
    // Together with the exact count above, this shows that the new world used the whole script and
    // asked for nothing beyond it.
    EXPECT_FALSE(random.ranOut());
    EXPECT_EQ(slot(0), creature(Jellyfish, 0, 0, 5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(slot(StartingCreatures).isEmpty());
    EXPECT_FALSE(scene.titleShown);
    EXPECT_FALSE(game.portraitShown);
    EXPECT_STREQ(game.statusText.text, "Select a creature to crown.");
    EXPECT_EQ(game.statusText.x, 0);
    EXPECT_EQ(game.statusText.y, 0);
    EXPECT_EQ(game.statusText.colour, (Rgba{255, 255, 255, 255}));

    // The title press is still held here with its latch spent, so it must not crown a creature as
    // well; that takes a release and a second press, which raises the life from 5 to 10.
    play({
        {"held over a creature: nothing crowned", downOnTile(1, 0), StateCrown, false, {0, 0}, false},
        {"released", up(), StateCrown, true, {0, 0}, false},
        {"a new press crowns", downOnTile(1, 0), StateBrowse, false, {1, 0}, true},
    });
    EXPECT_EQ(slot(1).life, 10);
    EXPECT_TRUE(slot(1).isCrowned());
    EXPECT_FALSE(slot(0).isCrowned());
}

// The blow takes the dead Turtle from 0 to -2, which stays until the next frame because the board,
// where the clamp happens, comes before the handler.
TEST_F(FrameSequence, ADeadCreatureIsClampedToZeroAndCrownedBackToFive) {
    buildSmallIsland(game, StateKill);
    play({{"strike the dead Turtle", downOnTile(4, 4), StateBrowse, false, {4, 4}, true}});
    EXPECT_EQ(slot(DeadTurtle).life, -2);

    play({{"the board sets it to 0", up(), StateBrowse, true, {4, 4}, false}});
    EXPECT_EQ(slot(DeadTurtle).life, 0);
    EXPECT_EQ(countDraws(scene.board, terrainSprites.deathMarker), 1);

    play({
        {"it cannot be selected", downOnTile(4, 4), StateBrowse, true, {4, 4}, true},
        {"released", up(), StateBrowse, true, {4, 4}, true},
        {"select the living Turtle", downOnTile(5, 5), StateSelected, false, {5, 5}, true},
        {"released", up(), StateSelected, true, {5, 5}, false},
        {"the crown button", downOnButton(InfoPanel::CrownButton), StateCrown, false, {5, 5}, true},
        {"released", up(), StateCrown, true, {5, 5}, false},
        {"crown the dead Turtle", downOnTile(4, 4), StateBrowse, false, {4, 4}, true},
        {"released", up(), StateBrowse, true, {4, 4}, false},
    });
    EXPECT_EQ(slot(DeadTurtle).life, 5);
    // The last release step is needed for this: the crowning frame's board was drawn before the
    // life rose, so only the next board can be without the marker.
    EXPECT_EQ(countDraws(scene.board, terrainSprites.deathMarker), 0);
}

TEST_F(FrameSequence, ACreatureWithLifeOneArrivesDeadInItsOwnSlot) {
    buildSmallIsland(game, StateBrowse);
    // Set before the selection, because the move writes back the copy taken when the creature was
    // selected.
    slot(SelectedTurtle).life = 1;
    play({
        {"select it", downOnTile(5, 5), StateSelected, false, {5, 5}, true},
        {"released", up(), StateSelected, true, {5, 5}, false},
    });
    EXPECT_STREQ(game.statusText.text, "Turtle - Life:1");
    play({
        {"the move button", downOnButton(InfoPanel::MoveButton), StateMove, false, {5, 5}, true},
        {"released", up(), StateMove, true, {5, 5}, false},
        {"onto a free tile", downOnTile(6, 6), StateBrowse, false, {6, 6}, true},
        {"released", up(), StateBrowse, true, {6, 6}, false},
    });
    // The move's cost takes the last life, 1 - 1 = 0, but does not prevent the move: the creature
    // arrives and keeps its slot and traits.
    EXPECT_EQ(slot(SelectedTurtle), creature(Turtle, 6, 6, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    ASSERT_EQ(countDraws(scene.board, terrainSprites.deathMarker), 2);  // it and the dead Turtle

    play({{"a dead creature cannot be selected", downOnTile(6, 6), StateBrowse, true, {6, 6}, true}});
}

}  // namespace
}  // namespace veltrisa
