// One press in one frame, state by state: where the game goes, whether the
// latch is spent, where the cursor ends and which records change.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "../world/ScriptedRandom.h"
#include "FrameFixture.h"
#include "view/PanelDraws.h"
#include "world/CreatureRoster.h"

namespace veltrisa {
namespace {

using namespace testing;

// Kept is checked as clickArmed being true at the end of the frame, Spent as it being false.
enum class Latch { Kept, Spent };

// One row of the tables below. The caller builds the game in the state "from"; expectPress itself
// reads only the other fields.
struct PressCase {
    const char* name;
    GameState from;
    FrameInput input;
    GameState to;
    Latch latch;
    // The cursor tile after the frame. A press off the board leaves it where it was, on (5, 5) of
    // the small island, and the state then acts on that tile.
    Tile cursor;
    // What the press changes in the records, the selection or the waiting
    // offspring; nullptr when nothing changes.
    void (*effect)(Game& expected);
};

// Returns a reference, so the effects below change the expected game's record in place.
Creature& slot(Game& game, int index) { return game.world.roster.slots[index]; }

// The grids name, on every tile, the one creature of slots 0..99 standing
// there, and nothing on the other tiles.
void expectGridsFollowRoster(const Game& game) {
    // Rebuilds each tile's answer from the roster by a plain scan, so a grid entry left behind on
    // a tile that a creature has quit fails just like a missing one.
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            int species = NoSpecies;
            int slotHere = NoSlot;
            for (int i = 0; i < CreatureSlots; ++i) {
                const Creature& c = game.world.roster.slots[i];
                // The scan does not stop at a match: if two records shared a tile, the higher slot
                // would be the one expected.
                if (!c.isEmpty() && c.x == x && c.y == y) {
                    species = c.species;
                    slotHere = i;
                }
            }
            EXPECT_EQ(game.world.creatures.speciesGrid[x][y], species) << "tile " << x << ", " << y;
            EXPECT_EQ(game.world.creatures.slotGrid[x][y], slotHere) << "tile " << x << ", " << y;
        }
    }
}

// Plays one frame with the row's press on a game the caller has already built, then compares it
// with a copy taken beforehand to which only the row's effect was applied. Whatever the effect
// does not mention is thereby expected to stay as it was.
void expectPress(Game& game, const PressCase& row) {
    SCOPED_TRACE(row.name);
    // The copy has to be taken before the frame runs; taken later it would already hold the
    // changes it is meant to check.
    Game expected = game;
    if (row.effect != nullptr) {
        row.effect(expected);
    }
    // Left without scripted draws, since none of these presses should ask for a random number; the
    // last check confirms it.
    ScriptedRandom random;
    const auto scene = std::make_unique<FrameScene>();
    runGameFrame(game, row.input, random, 0.0F, *scene);

    EXPECT_EQ(game.state, row.to);
    // The button is still down at the end of the frame, so a spent latch
    // stays spent.
    EXPECT_EQ(game.clickArmed, row.latch == Latch::Kept);
    EXPECT_EQ(game.world.terrain.cursorX, row.cursor.x);
    EXPECT_EQ(game.world.terrain.cursorY, row.cursor.y);
    // Goes through the whole roster and not just the creatures involved, so a press that alters a
    // bystander fails too.
    for (int i = 0; i < RosterSize; ++i) {
        EXPECT_EQ(game.world.roster.slots[i], expected.world.roster.slots[i]) << "slot " << i;
    }
    // The effects for kill, mate and move change the Turtle's slot but not selectedCopy, so the
    // copy is expected to keep its old life and position after the press.
    EXPECT_EQ(game.selectedCopy, expected.selectedCopy);
    // The placing effects do not touch pendingOffspring either: after a successful placement it is
    // still expected to hold the same record.
    EXPECT_EQ(game.pendingOffspring, expected.pendingOffspring);
    // Checks the grids against the roster of the game just played, so a move, for instance, must
    // both clear the old tile and fill the new one.
    expectGridsFollowRoster(game);
    EXPECT_EQ(random.drawsTaken(), 0U) << "no press here makes a new world";
}

// The small island: the Turtle on (5, 5) is selected (fight trait 2, life 10).
const PressCase SmallIslandPresses[] = {
    {"browse: a living creature is selected", StateBrowse, downOnTile(5, 6), StateSelected, Latch::Spent, Tile{5, 6},
     [](Game& g) { g.selectedCopy = slot(g, NeighbourHornet); }},
    {"browse: a dead creature is not selected", StateBrowse, downOnTile(4, 4), StateBrowse, Latch::Kept, Tile{4, 4},
     nullptr},
    {"browse: a free tile selects nothing", StateBrowse, downOnTile(6, 6), StateBrowse, Latch::Kept, Tile{6, 6},
     nullptr},
    {"browse: off the board the creature on the cursor tile is selected again", StateBrowse, downOffBoard(),
     StateSelected, Latch::Spent, Tile{5, 5}, [](Game& g) { g.selectedCopy = slot(g, SelectedTurtle); }},

    {"selected: a press outside the button strip deselects, even over a creature", StateSelected, downAt(400, 240),
     StateBrowse, Latch::Spent, Tile{5, 5}, nullptr},

    {"crown: a neighbour is crowned and gains 5", StateCrown, downOnTile(5, 6), StateBrowse, Latch::Spent, Tile{5, 6},
     [](Game& g) {
         // The Hornet starts with life 7, and 7 + 5 = 12.
         slot(g, NeighbourHornet).crowned = 1;
         slot(g, NeighbourHornet).life = 12;
     }},
    {"crown: a dead creature comes back at 5", StateCrown, downOnTile(4, 4), StateBrowse, Latch::Spent, Tile{4, 4},
     [](Game& g) { slot(g, DeadTurtle).life = 5; }},
    {"crown: any creature at any distance", StateCrown, downOnTile(5, 3), StateBrowse, Latch::Spent, Tile{5, 3},
     [](Game& g) {
         // The Kitten stands two tiles from the Turtle, which would be out of reach for a kill or
         // a mate; crowning has no such limit.
         slot(g, FarKitten).crowned = 1;
         slot(g, FarKitten).life = 10;
     }},
    {"crown: a free tile is ignored", StateCrown, downOnTile(6, 6), StateCrown, Latch::Kept, Tile{6, 6}, nullptr},
    {"crown: off the board the creature on the cursor tile is crowned", StateCrown, downOffBoard(), StateBrowse,
     Latch::Spent, Tile{5, 5},
     [](Game& g) {
         // The cursor still rests on the Turtle's tile (5, 5), so the Turtle crowns itself: 10 + 5
         // = 15.
         slot(g, SelectedTurtle).crowned = 1;
         slot(g, SelectedTurtle).life = 15;
     }},

    {"kill: each loses the other's fight trait", StateKill, downOnTile(5, 6), StateBrowse, Latch::Spent, Tile{5, 6},
     [](Game& g) {
         // Both strike at once: the Hornet drops from 7 to 5 by the Turtle's fight trait 2, the
         // Turtle from 10 to 7 by the Hornet's 3.
         slot(g, NeighbourHornet).life = 7 - 2;
         slot(g, SelectedTurtle).life = 10 - 3;
     }},
    {"kill: one's own tile costs twice one's own fight trait", StateKill, downOnTile(5, 5), StateBrowse, Latch::Spent,
     Tile{5, 5}, [](Game& g) { slot(g, SelectedTurtle).life = 10 - 2 - 2; }},
    {"kill: off the board strikes the cursor tile, the selected creature itself", StateKill, downOffBoard(),
     StateBrowse, Latch::Spent, Tile{5, 5}, [](Game& g) { slot(g, SelectedTurtle).life = 10 - 2 - 2; }},
    {"kill: a dead creature can be attacked, down below zero", StateKill, downOnTile(4, 4), StateBrowse, Latch::Spent,
     Tile{4, 4},
     [](Game& g) {
         // Life is not held at zero: the dead Turtle goes from 0 to -2. It also strikes back, so
         // the attacker falls from 10 to 8.
         slot(g, DeadTurtle).life = 0 - 2;
         slot(g, SelectedTurtle).life = 10 - 2;
     }},
    {"kill: a free tile within reach is ignored", StateKill, downOnTile(6, 6), StateKill, Latch::Kept, Tile{6, 6},
     nullptr},
    {"kill: a creature two tiles away in y cancels", StateKill, downOnTile(5, 3), StateBrowse, Latch::Spent, Tile{5, 3},
     nullptr},
    {"kill: a free tile two tiles away in x cancels", StateKill, downOnTile(3, 5), StateBrowse, Latch::Spent,
     Tile{3, 5}, nullptr},

    {"mate: a neighbour of the same species breeds, the parent pays 1", StateMate, downOnTile(6, 5),
     StatePlaceOffspring, Latch::Spent, Tile{6, 5},
     [](Game& g) {
         // Breeding fills no roster slot yet. The offspring waits in pendingOffspring until a
         // later press places it.
         g.pendingOffspring = creature(Turtle, 0, 0, 8, {1, 1, 2, 2, 1, 1, 2, 2, 1, 2}, true);
         // The parent pays when it breeds, 10 - 1 = 9. Placing costs another 1, but each row
         // starts on a fresh island, so the placing rows also end at 9.
         slot(g, SelectedTurtle).life = 9;
     }},
    {"mate: a dead creature of the same species is a mate", StateMate, downOnTile(4, 4), StatePlaceOffspring,
     Latch::Spent, Tile{4, 4},
     [](Game& g) {
         // A dead mate changes neither the price nor the next state: the parent still goes from 10
         // to 9.
         g.pendingOffspring = creature(Turtle, 0, 0, 8, {1, 2, 2, 3, 1, 2, 2, 3, 1, 2}, true);
         slot(g, SelectedTurtle).life = 9;
     }},
    {"mate: one's own tile breeds with one's own copy", StateMate, downOnTile(5, 5), StatePlaceOffspring, Latch::Spent,
     Tile{5, 5},
     [](Game& g) {
         g.pendingOffspring = creature(Turtle, 0, 0, 5, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, true);
         slot(g, SelectedTurtle).life = 9;
     }},
    {"mate: off the board breeds on the cursor tile, with oneself", StateMate, downOffBoard(), StatePlaceOffspring,
     Latch::Spent, Tile{5, 5},
     [](Game& g) {
         // The same record as for a press on one's own tile, because the cursor tile (5, 5) is the
         // Turtle's.
         g.pendingOffspring = creature(Turtle, 0, 0, 5, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, true);
         slot(g, SelectedTurtle).life = 9;
     }},
    {"mate: another species within reach is ignored", StateMate, downOnTile(5, 6), StateMate, Latch::Kept, Tile{5, 6},
     nullptr},
    {"mate: a free tile within reach is ignored", StateMate, downOnTile(6, 6), StateMate, Latch::Kept, Tile{6, 6},
     nullptr},
    {"mate: the same species two tiles away cancels", StateMate, downOnTile(7, 5), StateBrowse, Latch::Spent,
     Tile{7, 5}, nullptr},

    {"place: the offspring takes the lowest free slot on the tile, the parent pays 1", StatePlaceOffspring,
     downOnTile(6, 6), StateBrowse, Latch::Spent, Tile{6, 6},
     [](Game& g) {
         // The fixture's creatures fill the slots below FixtureCreatures, which makes that index
         // the lowest free one. The offspring is copied whole first and then given its tile; in
         // the other order the copy would overwrite the position.
         slot(g, FixtureCreatures) = fixtureOffspring();
         slot(g, FixtureCreatures).x = 6;
         slot(g, FixtureCreatures).y = 6;
         slot(g, SelectedTurtle).life = 9;
     }},
    {"place: any free tile, however far from the parent", StatePlaceOffspring, downOnTile(11, 11), StateBrowse,
     Latch::Spent, Tile{11, 11},
     [](Game& g) {
         slot(g, FixtureCreatures) = fixtureOffspring();
         slot(g, FixtureCreatures).x = 11;
         slot(g, FixtureCreatures).y = 11;
         slot(g, SelectedTurtle).life = 9;
     }},
    {"place: an occupied tile is ignored", StatePlaceOffspring, downOnTile(5, 6), StatePlaceOffspring, Latch::Kept,
     Tile{5, 6}, nullptr},
    {"place: off the board the cursor tile is the parent's own, taken", StatePlaceOffspring, downOffBoard(),
     StatePlaceOffspring, Latch::Kept, Tile{5, 5}, nullptr},

    {"move: the creature keeps its slot, stands on the free tile and pays 1", StateMove, downOnTile(6, 6), StateBrowse,
     Latch::Spent, Tile{6, 6},
     [](Game& g) {
         // Position and life change within the same slot, so no second record may appear. The grid
         // check makes sure that (5, 5) has become free.
         slot(g, SelectedTurtle).x = 6;
         slot(g, SelectedTurtle).y = 6;
         slot(g, SelectedTurtle).life = 9;
     }},
    {"move: any free tile, however far", StateMove, downOnTile(11, 11), StateBrowse, Latch::Spent, Tile{11, 11},
     [](Game& g) {
         // The price does not grow with distance: six tiles along each axis still cost 1.
         slot(g, SelectedTurtle).x = 11;
         slot(g, SelectedTurtle).y = 11;
         slot(g, SelectedTurtle).life = 9;
     }},
    {"move: an occupied tile is ignored", StateMove, downOnTile(6, 5), StateMove, Latch::Kept, Tile{6, 5}, nullptr},
};

// Builds a new island for each row, so no row depends on what an earlier press did.
TEST(PressOutcome, EachStateTestsItsTargetAndChangesOnlyItsRecords) {
    for (const PressCase& row : SmallIslandPresses) {
        Game game;
        buildSmallIsland(game, row.from);
        expectPress(game, row);
    }
}

// With all 100 slots taken an offspring could never be placed: the press
// that would breed cancels like one out of reach, and nobody pays.
const PressCase FullRosterPresses[] = {
    {"mate: a neighbour of the same species cancels", StateMate, downOnTile(6, 5), StateBrowse, Latch::Spent,
     Tile{6, 5}, nullptr},
    {"mate: one's own tile cancels", StateMate, downOnTile(5, 5), StateBrowse, Latch::Spent, Tile{5, 5}, nullptr},
    {"mate: another species is still ignored", StateMate, downOnTile(5, 6), StateMate, Latch::Kept, Tile{5, 6},
     nullptr},
    {"move: the slot it leaves takes it back", StateMove, downOnTile(6, 6), StateBrowse, Latch::Spent, Tile{6, 6},
     [](Game& g) {
         // Moving needs no free slot, since the Turtle keeps its own. The result is therefore the
         // same as with room to spare.
         slot(g, SelectedTurtle).x = 6;
         slot(g, SelectedTurtle).y = 6;
         slot(g, SelectedTurtle).life = 9;
     }},
};

TEST(PressOutcome, AFullRosterCancelsBreedingButNotMoving) {
    for (const PressCase& row : FullRosterPresses) {
        Game game;
        buildSmallIsland(game, row.from);
        // Must come after the island is built, and must leave (6, 6) free, because the move row
        // goes there.
        fillRosterAwayFromSelected(game);
        // Stops the test if the roster is not full: with a slot left, the mate rows would breed
        // instead of cancelling and would fail for a misleading reason.
        ASSERT_TRUE(rosterIsFull(game.world.roster));
        expectPress(game, row);
    }
}

// The button strip of the panel and its five buttons, each box's edges
// inside it. Outside the strip the selection is let go; inside it, a press
// off the buttons waits for the drag to reach one.
struct PanelPress {
    // Window coordinates, as passed to downAt.
    int x;
    int y;
    GameState to;
    Latch latch;
};

// Takes all positions from the panel's own areas, so the presses follow if the layout moves. Each
// button gets two opposite corners and a miss by one pixel on either side; the strip gets its own
// corners and one press just beyond each edge. Five buttons make 20 presses, and the strip's 8
// bring the total to 28.
std::vector<PanelPress> panelPresses() {
    using InfoPanel::inWindow;
    // Indexed like buttonAreas, so the order here must match the order of the buttons there. The
    // last one leads to StateBrowse, the same outcome as a press outside the strip.
    const GameState leadsTo[InfoPanel::PanelButtonCount] = {StateMove, StateMate, StateKill, StateCrown, StateBrowse};
    std::vector<PanelPress> presses;
    for (int button = 0; button < InfoPanel::PanelButtonCount; ++button) {
        const InfoPanel::WindowBox box = inWindow(InfoPanel::buttonAreas[button]);
        // Halfway down the button, so that the two sideways misses below are off in x only.
        const int middle = (box.top + box.bottom) / 2;
        // Top left and bottom right corners belong to the button: both edges are inclusive.
        presses.push_back({box.left, box.top, leadsTo[button], Latch::Spent});
        presses.push_back({box.right, box.bottom, leadsTo[button], Latch::Spent});
        // One pixel beside the button the selection stays and the latch is kept. This needs a gap
        // between neighbouring buttons, and the pixel must still lie inside the strip; otherwise
        // another button or the deselecting rule would answer.
        presses.push_back({box.left - 1, middle, StateSelected, Latch::Kept});
        presses.push_back({box.right + 1, middle, StateSelected, Latch::Kept});
    }
    const InfoPanel::WindowBox strip = inWindow(InfoPanel::buttonStripArea);
    const InfoPanel::WindowBox move = inWindow(InfoPanel::buttonAreas[InfoPanel::MoveButton]);
    // A column inside the Move button and, below, a row through its middle. Each press built from
    // one of them is out of range along the other axis alone, which tells which edge is wrong when
    // it fails.
    const int x = move.left + 8;
    const int y = (move.top + move.bottom) / 2;
    // Inside the strip, above and below the buttons and at its very edges.
    presses.push_back({x, move.top - 1, StateSelected, Latch::Kept});
    presses.push_back({x, move.bottom + 1, StateSelected, Latch::Kept});
    // The strip's corners are inclusive as well, and no button may cover them: a press there keeps
    // the selection.
    presses.push_back({strip.left, strip.top, StateSelected, Latch::Kept});
    presses.push_back({strip.right, strip.bottom, StateSelected, Latch::Kept});
    // Just outside the strip.
    presses.push_back({strip.left - 1, y, StateBrowse, Latch::Spent});
    // With the left edge above and the two below, this tests each side of the strip by a single
    // pixel. All four let the selection go and spend the latch.
    presses.push_back({strip.right + 1, y, StateBrowse, Latch::Spent});
    presses.push_back({x, strip.top - 1, StateBrowse, Latch::Spent});
    presses.push_back({x, strip.bottom + 1, StateBrowse, Latch::Spent});
    return presses;
}

TEST(PressOutcome, PanelButtonsSpanTheirInclusiveRangesAndTheStripDecidesTheRest) {
    for (const PanelPress& press : panelPresses()) {
        // The cursor is expected to stay on (5, 5) and there is no effect: a press on the panel
        // changes the state and the latch, but no record and no tile.
        const PressCase row{"panel", StateSelected, downAt(press.x, press.y), press.to, press.latch, {5, 5}, nullptr};
        // All rows here share the name "panel", so the position is what identifies a failing
        // press.
        SCOPED_TRACE(::testing::Message() << "press at (" << press.x << ", " << press.y << ")");
        Game game;
        buildSmallIsland(game, StateSelected);
        expectPress(game, row);
    }
}

}  // namespace
}  // namespace veltrisa
