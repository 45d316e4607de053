/*
 * Plays many seeded games and checks the rules after each frame, then tests the rules themselves
 * by planting faults. CheckedPlay supplies the input and runs the game; its playFrame() returns a
 * text naming what broke, or an empty string. The two FrameRules tests call the checks directly:
 * brokenStateRule() judges a game and its scene at one moment, while brokenFrameRule() compares a
 * game with what was remembered before the frame. Both first demand an empty answer, so that a
 * later complaint can only come from the planted fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CheckedPlay.h"
#include "FrameRules.h"
#include "app/game/FrameLogic.h"
#include "world/CreatureRoster.h"

namespace veltrisa {
namespace {

using testing::CheckedPlay;
using testing::PlayStyle;

// Each run plays its own seed, base + run number. A failure names its seed;
// VELTRISA_FUZZ_SEED=<seed> makes that seed the first run to replay it.
constexpr std::uint64_t DefaultSeed = 0x7e1715a;

// Both fuzz tests read the same variable, so a replayed seed also starts the other test, in its
// own style of play.
std::string replayHint(std::uint64_t seed) {
    return "seed " + std::to_string(seed) + " (replay with VELTRISA_FUZZ_SEED=" + std::to_string(seed) + ")";
}

TEST(FrameFuzz, WildInputKeepsEveryRuleOverManyWorlds) {
    const std::uint64_t base = testing::seedFromEnvironment("VELTRISA_FUZZ_SEED", DefaultSeed);
    constexpr int Runs = 40;
    constexpr int FramesPerRun = 5000;
    for (int run = 0; run < Runs; ++run) {
        const std::uint64_t seed = base + run;
        CheckedPlay play(seed, PlayStyle::Wild);
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            const std::string broken = play.playFrame();
            // Stops the test at once, as frames played on from a broken game would only add
            // follow-up failures.
            ASSERT_TRUE(broken.empty()) << replayHint(seed) << ", " << broken;
        }
        // Expects two things of each run: that its wild input asked to close at some point, and
        // that the request was still standing after the last frame.
        ASSERT_TRUE(play.game().quitRequested) << "close requests are ignored and play goes on";
    }
}

TEST(FrameFuzz, DirectedPlayFillsTheRosterAndTakesEveryTransition) {
    const std::uint64_t base = testing::seedFromEnvironment("VELTRISA_FUZZ_SEED", DefaultSeed);
    constexpr int Runs = 20;
    constexpr int FramesPerRun = 4000;
    // Summed over the runs, since one game need not take every transition. Indexed by the state
    // left, then the state entered; valid states are 0 to 7.
    std::uint64_t taken[8][8] = {};
    for (int run = 0; run < Runs; ++run) {
        const std::uint64_t seed = base + run;
        CheckedPlay play(seed, PlayStyle::Directed);
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            const std::string broken = play.playFrame();
            ASSERT_TRUE(broken.empty()) << replayHint(seed) << ", " << broken;
        }
        // Unlike the transitions, a full roster is demanded of every single run.
        EXPECT_GT(play.fullRosterFrames(), 0) << replayHint(seed) << " never filled the roster";
        for (int from = 0; from < 8; ++from) {
            for (int to = 0; to < 8; ++to) {
                taken[from][to] += play.transitions(GameState(from), GameState(to));
            }
        }
    }
    // Every way a press can lead from one state to another, the cancels included.
    const std::pair<GameState, GameState> transitions[] = {
        {StateTitle, StateCrown},         {StateBrowse, StateSelected}, {StateSelected, StateBrowse},
        {StateSelected, StateMove},       {StateSelected, StateMate},   {StateSelected, StateKill},
        {StateSelected, StateCrown},      {StateCrown, StateBrowse},    {StateKill, StateBrowse},
        {StateMate, StatePlaceOffspring}, {StateMate, StateBrowse},     {StatePlaceOffspring, StateBrowse},
        {StateMove, StateBrowse},
    };
    // Checked after all runs and without stopping, so one failure lists every transition that was
    // missed. Pairs outside the table are not looked at.
    for (const auto& [from, to] : transitions) {
        EXPECT_GT(taken[from][to], 0U) << "no press led from state " << from << " to " << to;
    }
}

// The rules must see the faults they are there for: each case breaks one
// thing in a game that keeps every rule, and the check must name it.
TEST(FrameRules, SeeEachPlantedFault) {
    struct Case {
        const char* fault;
        std::function<void(Game&)> plant;
    };
    const Case cases[] = {
        {"two creatures on one tile",
         [](Game& g) {
             // Rebuilding the grids afterwards keeps them in step with the roster, which leaves
             // the shared tile as the fault rather than stale grids.
             g.world.roster.slots[1].x = g.world.roster.slots[0].x;
             g.world.roster.slots[1].y = g.world.roster.slots[0].y;
             rebuildGrids(g.world.roster, g.world.creatures);
         }},
        {"a gap in the slots", [](Game& g) { g.world.roster.slots[3] = emptyCreature(); }},
        {"a species left on a free tile",
         [](Game& g) {
             // Marks just the first free tile found: it then has a species but no slot, and the
             // two grids disagree.
             for (int x = 0; x < BoardSize; ++x) {
                 for (int y = 0; y < BoardSize; ++y) {
                     if (g.world.creatures.slotGrid[x][y] == NoSlot) {
                         g.world.creatures.speciesGrid[x][y] = Turtle;
                         return;
                     }
                 }
             }
         }},
        {"a trait of 4", [](Game& g) { g.world.roster.slots[5].traits[2] = 4; }},
        {"a creature off the board", [](Game& g) { g.world.roster.slots[0].x = 12; }},
        {"the cursor off the board", [](Game& g) { g.world.terrain.cursorY = -1; }},
        {"a state past the last", [](Game& g) { g.state = GameState(8); }},
        {"a selection whose creature is gone",
         [](Game& g) {
             g.state = StateMove;
             g.selectedCopy = g.world.roster.slots[0];
             // The modulo keeps the species a valid one, so what is wrong is that the selection no
             // longer matches the creature in slot 0.
             g.selectedCopy.species = (g.selectedCopy.species + 1) % SpeciesCount;
         }},
    };
    for (const Case& c : cases) {
        // A few frames of play, ending in StateBrowse with the button up.
        CheckedPlay play(DefaultSeed, PlayStyle::Directed);
        // Play goes on past 20 frames until it is browsing with the latch armed, a state where no
        // selection is pending. The loop has no limit of its own and counts on directed play
        // coming back to StateBrowse.
        while (play.framesPlayed() < 20 || play.game().state != StateBrowse || !play.game().clickArmed) {
            ASSERT_EQ(play.playFrame(), "");
        }
        // A copy takes the fault, while the scene stays the one from the last frame played, so it
        // shows the game as it was before.
        Game game = play.game();
        const FrameScene& scene = play.scene();
        EXPECT_EQ(testing::brokenStateRule(game, scene), "") << "before planting " << c.fault;
        c.plant(game);
        EXPECT_NE(testing::brokenStateRule(game, scene), "") << c.fault;
    }
}

TEST(FrameRules, SeeAFrameThatChangedWhatItMustNot) {
    struct Case {
        const char* fault;
        std::function<void(Game&)> plant;
    };
    // Each fault is something a frame without a press may not do. The moved creature wraps from 11
    // to 0 and so stays on the board: the move itself has to be noticed.
    const Case cases[] = {
        {"a life lost without an action", [](Game& g) { g.world.roster.slots[2].life -= 1; }},
        {"a negative life left by a frame that took none", [](Game& g) { g.world.roster.slots[2].life = -1; }},
        {"a creature moved without an action",
         [](Game& g) { g.world.roster.slots[0].x = (g.world.roster.slots[0].x + 1) % BoardSize; }},
        {"the latch left clear with the button up", [](Game& g) { g.clickArmed = false; }},
        {"a state change without a press", [](Game& g) { g.state = StateCrown; }},
        {"a close request forgotten", [](Game& g) { g.quitRequested = false; }},
    };
    for (const Case& c : cases) {
        // The game is copied to the heap before the temporary CheckedPlay goes away at the end of
        // this statement.
        auto game = std::make_unique<Game>(CheckedPlay(DefaultSeed, PlayStyle::Wild).game());
        game->state = StateBrowse;
        SeededRandom random(1);
        const auto scene = std::make_unique<FrameScene>();
        // Has to be taken before runGameFrame() changes the game, or there would be nothing to
        // compare with.
        const testing::GameBefore before = testing::rememberBefore(*game);
        FrameInput input;
        // Gives the last case a request to forget. The button stays up, so this frame has no
        // excuse for an action or a change of state.
        input.closeRequested = true;
        runGameFrame(*game, input, random, 0.0F, *scene);
        EXPECT_EQ(testing::brokenFrameRule(before, input, *game), "") << "before planting " << c.fault;
        c.plant(*game);
        EXPECT_NE(testing::brokenFrameRule(before, input, *game), "") << c.fault;
    }
}

}  // namespace
}  // namespace veltrisa
