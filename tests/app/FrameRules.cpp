/*
 * Checks a game against the rules its frames must keep and words the first breach found as text;
 * an empty string means none was found. A caller takes rememberBefore ahead of a frame, runs the
 * frame, and then passes the game to brokenStateRule with its scene and to brokenFrameRule with
 * the copy and the input. The first judges the game as it stands; the second rebuilds from the
 * copy the roster the frame should have left and compares it slot by slot. brokenFrameRule indexes
 * by the cursor and the grids without checking them, so it relies on what brokenStateRule
 * establishes.
 */
#include "FrameRules.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "view/SpriteSheets.h"
#include "world/CreatureGeneration.h"

namespace veltrisa::testing {

namespace {

// The most life one press can take from one creature: a fight on its own
// tile with fighting trait 3 lands two blows of 3.
constexpr std::int32_t LargestBlow = 6;

// The fold streams the parts in order into one message. A lone Creature goes to the overload
// below, because a non-template function wins over an equally good template; callers use that to
// turn a creature into text before passing it here as a part.
template <typename... Parts>
std::string describe(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string describe(const Creature& c) {
    std::ostringstream out;
    out << "{species " << c.species << " at (" << c.x << ", " << c.y << ") crowned " << int{c.crowned} << " life "
        << c.life << " traits";
    for (std::int32_t t : c.traits) {
        out << ' ' << t;
    }
    out << '}';
    return out.str();
}

// Counts the unbroken run of creatures from slot 0, so one standing after a gap is not counted;
// brokenCreatureRules looks for those itself. The bound is tested first, which keeps a full roster
// from counting the spare slot.
int creatureCount(const CreatureRoster& roster) {
    int count = 0;
    while (count < CreatureSlots && !roster.slots[count].isEmpty()) {
        ++count;
    }
    return count;
}

// A range test, which holds only while StateTitle is the first and StateMove the last of the
// states; a state added outside that span would be reported as invalid.
bool isValidState(GameState state) { return state >= StateTitle && state <= StateMove; }

// States in which the selected creature is acted on, so it must still be there.
bool usesSelection(GameState state) {
    // StateCrown is missing on purpose of the rule: it is entered from StateSelected too, but
    // crowning acts on the creature under the cursor and not on the selection.
    return state == StateSelected || state == StateKill || state == StateMate || state == StatePlaceOffspring ||
           state == StateMove;
}

// StateMove is left out because a move is not bound to the tiles around the creature: its case in
// brokenFrameRule has no reach test.
bool showsRange(GameState state) { return state == StateKill || state == StateMate || state == StatePlaceOffspring; }

// Lists the state changes one press can cause. Staying in a state is not listed, since the caller
// asks only when the state has changed, and F5 is accounted for before the call.
bool isTransition(GameState from, GameState to) {
    switch (from) {
        case StateTitle: return to == StateCrown;
        case StateBrowse: return to == StateSelected;
        case StateSelected:
            return to == StateBrowse || to == StateMove || to == StateMate || to == StateKill || to == StateCrown;
        // StateBrowse is the way out of a cancelled mating. A fight needs no such second entry,
        // because it ends in StateBrowse whether it was struck or cancelled.
        case StateMate: return to == StatePlaceOffspring || to == StateBrowse;
        case StateCrown:
        case StateKill:
        case StatePlaceOffspring:
        case StateMove: return to == StateBrowse;
    }
    return false;
}

// Reach is the 3 by 3 block around the selection, diagonals and its own tile included: from (5,
// 5), tile (6, 4) is within reach and (5, 7) is not. Counting the own tile is what lets a creature
// fight or mate with itself.
bool withinReach(const Creature& selected, int x, int y) {
    return std::abs(selected.x - x) <= 1 && std::abs(selected.y - y) <= 1;
}

// Works from the roster outwards: the slots must be filled without gaps before the creatures are
// checked one by one, and only then are the grids compared with what the roster says.
std::string brokenCreatureRules(const Game& game) {
    const CreatureRoster& roster = game.world.roster;
    const CreatureLayer& grids = game.world.creatures;
    if (!roster.slots[NoSlot].isEmpty()) {
        return describe("the spare slot holds ", describe(roster.slots[NoSlot]));
    }
    const int count = creatureCount(roster);
    for (int slot = count; slot < RosterSize; ++slot) {
        if (!roster.slots[slot].isEmpty()) {
            return describe("slot ", slot, " holds a creature after the empty slot ", count);
        }
    }
    // A second slot grid built from the roster alone, so that the game's own grids are tested
    // against something they had no part in. Filling it with NoSlot first makes a tile no creature
    // claims read as free.
    BoardGrid<int> occupant;
    fillGrid(occupant, int{NoSlot});
    for (int slot = 0; slot < count; ++slot) {
        const Creature& c = roster.slots[slot];
        // The position has to be checked here, ahead of the occupant lookup further down, which
        // would otherwise index outside the grid.
        if (!isSpecies(c.species) || !isOnBoard(c.x, c.y) || c.crowned > 1) {
            return describe("slot ", slot, " holds a malformed creature ", describe(c));
        }
        for (std::int32_t trait : c.traits) {
            if (trait < 0 || trait > 3) {
                return describe("slot ", slot, " has a trait outside 0..3: ", describe(c));
            }
        }
        if (c.life < -LargestBlow) {
            return describe("slot ", slot, " has a life below what one press can take: ", describe(c));
        }
        if (occupant[c.x][c.y] != NoSlot) {
            return describe("slots ", occupant[c.x][c.y], " and ", slot, " share tile (", c.x, ", ", c.y, ")");
        }
        occupant[c.x][c.y] = slot;
    }
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const int slot = occupant[x][y];
            // Free tiles are compared as well, so an entry left behind on a tile its creature has
            // moved away from is found, not only a missing one.
            const std::int32_t species = slot == NoSlot ? NoSpecies : roster.slots[slot].species;
            if (grids.slotGrid[x][y] != slot || grids.speciesGrid[x][y] != species) {
                return describe("tile (", x, ", ", y, ") has slot ", grids.slotGrid[x][y], " and species ",
                                grids.speciesGrid[x][y], " in the grids, but slot ", slot, " with species ", species,
                                " in the roster");
            }
        }
    }
    return {};
}

}  // namespace

// Has to run before the frame it is meant for. The roster and grids are copied by value, so the
// frame's changes to the game do not reach them.
GameBefore rememberBefore(const Game& game) {
    GameBefore before;
    before.roster = game.world.roster;
    before.creatures = game.world.creatures;
    before.state = game.state;
    before.clickArmed = game.clickArmed;
    before.quitRequested = game.quitRequested;
    before.cursorX = game.world.terrain.cursorX;
    before.cursorY = game.world.terrain.cursorY;
    before.selectedCopy = game.selectedCopy;
    before.pendingOffspring = game.pendingOffspring;
    return before;
}

// The checks run in order of dependence: the creature rules come before the selection rule, which
// finds its record through the grids and means something only once they agree with the roster.
std::string brokenStateRule(const Game& game, const FrameScene& scene) {
    if (!isValidState(game.state)) {
        return describe("the state is ", static_cast<int>(game.state));
    }
    const TerrainLayer& terrain = game.world.terrain;
    if (!isOnBoard(terrain.cursorX, terrain.cursorY)) {
        return describe("the cursor is off the board at (", terrain.cursorX, ", ", terrain.cursorY, ")");
    }
    std::string broken = brokenCreatureRules(game);
    if (!broken.empty()) {
        return broken;
    }
    if (usesSelection(game.state)) {
        const Creature& selected = game.selectedCopy;
        if (!isOnBoard(selected.x, selected.y)) {
            return describe("the selection is off the board: ", describe(selected));
        }
        const Creature& there = recordAt(game.world.roster, game.world.creatures, selected.x, selected.y);
        bool sameTraits = true;
        // Species and traits identify the creature. Life and crown are not compared, so a
        // difference in those alone between the roster and the selected copy passes.
        for (int i = 0; i < TraitCount; ++i) {
            sameTraits = sameTraits && there.traits[i] == selected.traits[i];
        }
        if (there.species != selected.species || !sameTraits) {
            return describe("state ", static_cast<int>(game.state), " acts on ", describe(selected),
                            " but its tile holds ", describe(there));
        }
    }
    // Compared as two truth values, so it fails both for a panel drawn without the flag and for a
    // flag set with nothing drawn.
    if ((scene.panel.size() > 0) != game.portraitShown) {
        return describe("the panel has ", scene.panel.size(), " draws while portraitShown is ", game.portraitShown);
    }
    if (scene.titleShown != (game.state == StateTitle)) {
        return describe("the title is ", scene.titleShown ? "shown" : "hidden", " in state ",
                        static_cast<int>(game.state));
    }
    // The board was drawn before the handler, which adds at most one creature.
    std::size_t speciesDraws = 0;
    for (const SpriteDraw& draw : scene.board) {
        for (int s = 0; s < SpeciesCount; ++s) {
            speciesDraws += draw.cell == speciesSprites[s] ? 1 : 0;
        }
    }
    const int count = creatureCount(game.world.roster);
    // Either the handler added nobody or it placed one offspring: with 36 creatures in the roster,
    // 35 or 36 drawn is accepted, while 34 or 37 is a breach.
    if (speciesDraws != static_cast<std::size_t>(count) && speciesDraws + 1 != static_cast<std::size_t>(count)) {
        return describe("the board drew ", speciesDraws, " creatures of ", count);
    }
    // A list that is exactly full cannot be told from one that ran out of room, so reaching the
    // capacity already counts as a breach.
    if (scene.board.size() >= BoardDrawList::capacity()) {
        return describe("the board filled its ", BoardDrawList::capacity(), " draws; some may have been dropped");
    }
    return {};
}

// Works out which state the handler ran in and whether it acted, checks latch, panel, range and
// cursor against that, and then replays the action on the remembered roster. A frame that made a
// new world leaves early, as there is no earlier roster to compare it with.
std::string brokenFrameRule(const GameBefore& before, const FrameInput& input, const Game& after) {
    if (after.quitRequested != (before.quitRequested || input.closeRequested)) {
        return describe("quitRequested is ", after.quitRequested, " after a frame with close request ",
                        input.closeRequested, " and an earlier value ", before.quitRequested);
    }
    // F5 takes effect ahead of the handler. Pressed in StateMove, it makes the handled state
    // StateBrowse, so ending in StateBrowse does not count as an action, and a press in that same
    // frame may still select a creature.
    const bool f5MadeWorld = input.newWorldKeyPresses > 0 && before.state != StateTitle;
    // The state the handler ran in.
    const GameState handled = f5MadeWorld ? StateBrowse : before.state;
    // Every transition in isTransition leads to a different state, so a changed state is enough to
    // tell a press that acted from one that was ignored.
    const bool acted = after.state != handled;
    const bool pressArmed = input.leftButtonDown && before.clickArmed;

    if (acted) {
        if (!pressArmed) {
            return describe("the state went from ", static_cast<int>(handled), " to ", static_cast<int>(after.state),
                            " without an armed press");
        }
        if (!isTransition(handled, after.state)) {
            return describe("no press leads from state ", static_cast<int>(handled), " to ",
                            static_cast<int>(after.state));
        }
        if (after.clickArmed) {
            return describe("a press that acted in state ", static_cast<int>(handled), " left the latch armed");
        }
    } else if (after.clickArmed != (before.clickArmed || !input.leftButtonDown)) {
        return describe("the latch is ", after.clickArmed, " after a frame that did not act, with the latch ",
                        before.clickArmed, " before and the button ", input.leftButtonDown ? "down" : "up");
    }

    // Depends on the handled state, not the resulting one: the frame that selects a creature does
    // not show the panel yet, and the frame whose press leaves StateSelected still does.
    if (after.portraitShown != (handled == StateSelected)) {
        return describe("portraitShown is ", after.portraitShown, " after the handler of state ",
                        static_cast<int>(handled));
    }
    if (after.rangeShown) {
        // Both states are accepted because the range may be shown in the frame that enters such a
        // state as well as in the one that leaves it.
        if (!showsRange(handled) && !showsRange(after.state)) {
            return describe("the range shows in state ", static_cast<int>(after.state));
        }
        if (after.rangeCentreX != after.selectedCopy.x || after.rangeCentreY != after.selectedCopy.y) {
            return describe("the range is centred on (", after.rangeCentreX, ", ", after.rangeCentreY,
                            ") away from the selection ", describe(after.selectedCopy));
        }
    }

    const CreatureRoster& roster = after.world.roster;
    const int cursorX = after.world.terrain.cursorX;
    const int cursorY = after.world.terrain.cursorY;
    // A press can move the cursor without acting, for example onto a taken tile in StateMove, so
    // this looks at the press and not at acted. The title and StateSelected are excluded since a
    // press there does not pick a tile.
    const bool picked = pressArmed && handled != StateTitle && handled != StateSelected;
    const bool newWorld = f5MadeWorld || (acted && handled == StateTitle);
    if (newWorld) {
        if (creatureCount(roster) != StartingCreatures) {
            return describe("a new world holds ", creatureCount(roster), " creatures");
        }
        for (int slot = 0; slot < StartingCreatures; ++slot) {
            const Creature& c = roster.slots[slot];
            if (c.isCrowned() || c.life != lifeFromTrait(c.traits[BirthLifeTrait])) {
                return describe("a new world's slot ", slot, " holds ", describe(c));
            }
        }
        if (!picked && (cursorX != 0 || cursorY != 0)) {
            return describe("a new world's cursor is at (", cursorX, ", ", cursorY, ")");
        }
        return {};
    }
    if (!picked && (cursorX != before.cursorX || cursorY != before.cursorY)) {
        return describe("the cursor moved from (", before.cursorX, ", ", before.cursorY, ") to (", cursorX, ", ",
                        cursorY, ") without a pick");
    }

    // What the roster must be: the one before, with the board's life clamp,
    // and then the change of the action the frame took, if any.
    CreatureRoster expected = before.roster;
    // The board's clamp comes before the handler, so it is applied before the action is replayed:
    // a creature left at -2 enters this frame's action with life 0.
    for (Creature& c : expected.slots) {
        if (!c.isEmpty() && c.life < 1) {
            c.life = 0;
        }
    }
    const CreatureLayer& grids = before.creatures;
    // The cursor is the one after the frame, which is the tile just picked, but the grid is the
    // one from before it. In the later grid a creature that has just moved would make its own
    // target look taken.
    const int targetSlot = grids.slotGrid[cursorX][cursorY];
    const Creature& selected = before.selectedCopy;
    // The copy may hold a position off the board while nothing is selected; the test keeps such a
    // position from being used as an index.
    const int selectedSlot = isOnBoard(selected.x, selected.y) ? grids.slotGrid[selected.x][selected.y] : NoSlot;
    if (acted) {
        switch (handled) {
            case StateBrowse: {
                // Taken from the clamped roster, so the selected copy must equal the whole record
                // with its life as the handler saw it, and a dead creature is refused.
                Creature picture = expected.slots[targetSlot];
                picture.x = cursorX;
                picture.y = cursorY;
                if (targetSlot == NoSlot || !picture.isAlive() || !(after.selectedCopy == picture)) {
                    return describe("selected ", describe(after.selectedCopy), " on a tile holding ",
                                    describe(picture));
                }
                break;
            }
            case StateCrown:
                if (targetSlot == NoSlot) {
                    return "crowned a free tile";
                }
                expected.slots[targetSlot].crowned = 1;
                // Added to the clamped life: a creature at -2 is first set to 0 and ends at 5, one
                // at 5 ends at 10.
                expected.slots[targetSlot].life += 5;
                break;
            case StateKill:
                // Out of reach the state still returns to StateBrowse, but the expected lives stay
                // as they were, so any blow struck would be reported below.
                if (!withinReach(selected, cursorX, cursorY)) {
                    break;  // cancelled
                }
                if (targetSlot == NoSlot) {
                    return "a fight on a free tile";
                }
                // Each side loses the other's fighting trait. Only lives change, so the second
                // line still reads the original traits. On the creature's own tile both lines hit
                // one record, and a trait of 3 costs it 6.
                expected.slots[targetSlot].life -= expected.slots[selectedSlot].traits[FightTrait];
                expected.slots[selectedSlot].life -= expected.slots[targetSlot].traits[FightTrait];
                break;
            case StateMate:
                if (after.state == StateBrowse) {
                    // Going back to StateBrowse is right only out of reach or with a full roster.
                    // A press within reach on a free tile or another species must therefore leave
                    // the state at StateMate.
                    if (withinReach(selected, cursorX, cursorY) && creatureCount(before.roster) < CreatureSlots) {
                        return "a mating within reach was cancelled with room in the roster";
                    }
                    break;
                }
                if (creatureCount(before.roster) == CreatureSlots) {
                    return "mated with no free slot for the offspring";
                }
                if (targetSlot == NoSlot || expected.slots[targetSlot].species != selected.species) {
                    return describe("mated with ", describe(expected.slots[targetSlot]));
                }
                {
                    const Creature& mate = expected.slots[targetSlot];
                    const Creature& child = after.pendingOffspring;
                    if (child.species != selected.species || !child.isCrowned()) {
                        return describe("the offspring ", describe(child), " of ", describe(selected));
                    }
                    // Each trait may take any value between the parents', ends included: parents
                    // with 1 and 3 allow 1, 2 or 3. A creature mated with itself has equal ends,
                    // so its offspring must have exactly its traits.
                    for (int i = 0; i < TraitCount; ++i) {
                        const std::int32_t low = std::min(mate.traits[i], selected.traits[i]);
                        const std::int32_t high = std::max(mate.traits[i], selected.traits[i]);
                        if (child.traits[i] < low || child.traits[i] > high) {
                            return describe("the offspring ", describe(child), " has trait ", i,
                                            " outside its parents' ", describe(mate), " and ", describe(selected));
                        }
                    }
                }
                // Only the selected parent pays, not the mate. The offspring is not in the roster
                // yet; it waits in pendingOffspring for StatePlaceOffspring.
                expected.slots[selectedSlot].life -= 1;
                break;
            case StatePlaceOffspring: {
                if (targetSlot != NoSlot) {
                    return "placed on a taken tile";
                }
                // With no gaps in the roster, the count is also the index of the first free slot:
                // 35 creatures fill slots 0 to 34 and the offspring goes into 35. With a full
                // roster no record is added, yet the parent's life is still taken.
                const int count = creatureCount(before.roster);
                if (count < CreatureSlots) {
                    expected.slots[count] = before.pendingOffspring;
                    expected.slots[count].x = cursorX;
                    expected.slots[count].y = cursorY;
                }
                expected.slots[selectedSlot].life -= 1;
                break;
            }
            case StateMove:
                if (targetSlot != NoSlot) {
                    return "moved onto a taken tile";
                }
                // The creature keeps its slot.
                expected.slots[selectedSlot] = selected;
                // The record written back is the selected copy, not the roster's own, so the life
                // cost is counted from the copy: 10 becomes 9, and 1 becomes 0.
                expected.slots[selectedSlot].x = cursorX;
                expected.slots[selectedSlot].y = cursorY;
                expected.slots[selectedSlot].life -= 1;
                break;
            case StateTitle:
            case StateSelected: break;
        }
    }
    // Whole records are compared in every slot, the spare one included, so a side effect on a
    // creature the action does not name is caught too.
    for (int slot = 0; slot < RosterSize; ++slot) {
        if (!(roster.slots[slot] == expected.slots[slot])) {
            return describe("after a frame in state ", static_cast<int>(handled), acted ? " that acted" : "", ", slot ",
                            slot, " holds ", describe(roster.slots[slot]), " instead of ",
                            describe(expected.slots[slot]));
        }
        if (roster.slots[slot].life < 0 && !acted) {
            return describe("slot ", slot, " is left at life ", roster.slots[slot].life, " by a frame that took none");
        }
    }
    return {};
}

}  // namespace veltrisa::testing
