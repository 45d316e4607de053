/*
 * Builds the fixed games, mouse input and scripted random draws that frame tests start from. The
 * input helpers turn a tile or panel button into a window pixel and all go through downAt().
 * buildSmallIsland() sets up a whole known game, and fillRosterAwayFromSelected() relies on its
 * layout and its built grids, so it comes second. The grids are derived from the roster and have
 * to be rebuilt after the roster changes.
 */
#include "FrameFixture.h"

#include <cstdlib>
#include <ostream>

#include "../world/ScriptedRandom.h"
#include "view/BoardProjection.h"
#include "world/CreatureRoster.h"

namespace veltrisa {

// The cast makes crowned print as a number; a stream would show a char-sized integer as a
// character.
void PrintTo(const Creature& c, std::ostream* out) {
    *out << "{species " << c.species << " at (" << c.x << ", " << c.y << ") crowned " << static_cast<int>(c.crowned)
         << " life " << c.life << " traits";
    for (int t : c.traits) {
        *out << ' ' << t;
    }
    *out << '}';
}

namespace testing {

Tile tileCentre(int x, int y) { return Tile{tileScreenX(x, y) + 32, tileBaseLine(x, y) + 32}; }

FrameInput downAt(int mouseX, int mouseY) {
    FrameInput input;
    input.leftButtonDown = true;
    input.mouseX = mouseX;
    input.mouseY = mouseY;
    return input;
}

InfoPanel::WindowBox buttonBox(InfoPanel::PanelButton button) {
    return InfoPanel::inWindow(InfoPanel::buttonAreas[button]);
}

// The midpoint uses integer division: edges 10 and 21 give 15.
FrameInput downOnButton(InfoPanel::PanelButton button) {
    const InfoPanel::WindowBox box = buttonBox(button);
    return downAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

FrameInput downOnTile(int x, int y) {
    const Tile centre = tileCentre(x, y);
    return downAt(centre.x, centre.y);
}

FrameInput up() { return FrameInput{}; }

FrameInput downOffBoard() { return downAt(10, 10); }

FrameInput newWorldKey(int presses) {
    FrameInput input;
    input.newWorldKeyPresses = presses;
    return input;
}

// A shorter trait list is filled up with zeros, so {} means ten traits of 0.
Creature creature(Species species, int x, int y, int life, std::array<int, TraitCount> traits, bool crowned) {
    Creature c;
    c.species = species;
    c.x = x;
    c.y = y;
    c.life = life;
    c.crowned = crowned ? 1 : 0;
    for (int i = 0; i < TraitCount; ++i) {
        c.traits[i] = traits[i];
    }
    return c;
}

Creature fixtureOffspring() { return creature(Turtle, 0, 0, 8, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, true); }

void buildSmallIsland(Game& game, GameState state) {
    CreatureRoster& roster = game.world.roster;
    roster = CreatureRoster{};
    roster.slots[SelectedTurtle] = creature(Turtle, 5, 5, 10, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1});
    roster.slots[NeighbourTurtle] = creature(Turtle, 6, 5, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    roster.slots[NeighbourHornet] = creature(Hornet, 5, 6, 7, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    roster.slots[DeadTurtle] = creature(Turtle, 4, 4, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, true);
    roster.slots[FarTurtle] = creature(Turtle, 7, 5, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    roster.slots[FarKitten] = creature(Kitten, 5, 3, 5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    resetGrids(game.world.creatures);
    rebuildGrids(roster, game.world.creatures);
    // tileCentre() adds no rise offset, so presses land on their tiles only while the board is at
    // rest.
    fillGrid(game.world.riseOffsets, RiseAtRest);

    game.state = state;
    game.clickArmed = true;
    game.portraitShown = false;
    game.rangeShown = false;
    // Browsing or on the title nothing is selected yet.
    const bool selecting = state != StateTitle && state != StateBrowse;
    // A copy, not a reference: later changes to the roster slot don't reach it.
    game.selectedCopy = selecting ? roster.slots[SelectedTurtle] : placeholderCreature();
    game.pendingOffspring = fixtureOffspring();
    game.world.terrain.cursorX = 5;
    game.world.terrain.cursorY = 5;
}

void fillRosterAwayFromSelected(Game& game) {
    CreatureRoster& roster = game.world.roster;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            // Spares the 3 by 3 block around (5, 5), x and y from 4 to 6, so that a full roster
            // still leaves the selected Turtle's surroundings as they were.
            const bool nearSelected = std::abs(x - 5) <= 1 && std::abs(y - 5) <= 1;
            if (nearSelected || game.world.creatures.speciesGrid[x][y] != NoSpecies) {
                continue;
            }
            // More tiles qualify than slots are free, so the last calls meet a full roster. The
            // grids are stale during the loop, which does no harm as each tile is visited once.
            addCreatureCopy(roster, creature(Kitten, x, y, 3, {}), x, y);
        }
    }
    rebuildGrids(roster, game.world.creatures);
}

// Draws must be queued in the order the new world takes them. Creature 13 lands on (1, 1) of the
// 12 by 12 board, and no two share a tile.
void scriptNewWorld(ScriptedRandom& random, int species) {
    random.add({0, 0});
    for (int i = 0; i < StartingCreatures; ++i) {
        scriptCreature(random, i % BoardSize, i / BoardSize, species, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    }
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        random.add(0);
    }
}

}  // namespace testing
}  // namespace veltrisa
