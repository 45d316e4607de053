#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>

#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "view/PanelDraws.h"
#include "world/Creature.h"

namespace veltrisa {

// Readable failures for records compared whole.
void PrintTo(const Creature& c, std::ostream* out);

namespace testing {

class ScriptedRandom;

struct Tile {
    int x;
    int y;
};

// The window pixel at the centre of a tile at rest: the middle of its pick square.
Tile tileCentre(int x, int y);

// The frame's view of the mouse: the left button down at a window pixel or
// over a tile's centre, or up. A press and a held button look alike to a frame.
FrameInput downAt(int mouseX, int mouseY);
FrameInput downOnTile(int x, int y);
// In the middle of one of the panel's buttons.
FrameInput downOnButton(InfoPanel::PanelButton button);
// Where a panel button shows in the window.
InfoPanel::WindowBox buttonBox(InfoPanel::PanelButton button);
FrameInput up();
// A point the pick never turns into a tile.
FrameInput downOffBoard();
// F5 pressed `presses` times since the last frame, the button up.
FrameInput newWorldKey(int presses = 1);

Creature creature(Species species, int x, int y, int life, std::array<int, TraitCount> traits, bool crowned = false);

// Slots of the small island every frame test starts from; the tiles the
// tests press on are named after them.
enum FixtureSlot {
    SelectedTurtle,   // Turtle on (5, 5), life 10, fight trait 2
    NeighbourTurtle,  // Turtle on (6, 5), life 4, fight trait 1
    NeighbourHornet,  // Hornet on (5, 6), life 7, fight trait 3
    DeadTurtle,       // crowned Turtle on (4, 4), life 0, fight trait 2
    FarTurtle,        // Turtle on (7, 5): two tiles away in x
    FarKitten,        // Kitten on (5, 3): two tiles away in y
    FixtureCreatures,
};

// What the game holds as the waiting offspring in the fixture.
Creature fixtureOffspring();

// A game on the small island, its board at rest and its grids built, in
// `state` with the Turtle on (5, 5) selected as a press in StateBrowse leaves
// it: the copy taken and the cursor on its tile. The latch is armed.
void buildSmallIsland(Game& game, GameState state);

// Fills every free slot of 0..99 with Kittens on tiles away from the
// selected Turtle's neighbourhood, then rebuilds the grids.
void fillRosterAwayFromSelected(Game& game);

// The draws of a whole new world: the map window, 35 creatures of `species`
// on (0, 0), (1, 0), ... row by row, and every rise-in offset 0.
constexpr std::size_t NewWorldDraws = 2 + 35 * 13 + 144;
void scriptNewWorld(ScriptedRandom& random, int species);

// How many draws of `cell` a list holds.
template <typename List>
int countDraws(const List& list, const SheetCell& cell) {
    int n = 0;
    for (const SpriteDraw& d : list) {
        n += d.cell == cell ? 1 : 0;
    }
    return n;
}

}  // namespace testing
}  // namespace veltrisa
