#pragma once

#include <string>

#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"

namespace veltrisa::testing {

// The part of the game a frame rule compares with: everything a frame may
// change except the terrain, the text and the rise-in offsets.
struct GameBefore {
    CreatureRoster roster;
    CreatureLayer creatures;
    GameState state = StateTitle;
    bool clickArmed = true;
    bool quitRequested = false;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    Creature selectedCopy;
    Creature pendingOffspring;
};

GameBefore rememberBefore(const Game& game);

// The rules that hold between any two frames, whatever the input was:
//  - the state is one of the eight and the board cursor is on the board;
//  - the creatures fill slots 0..n-1 without a gap (n <= 100) and the spare
//    slot is empty;
//  - every creature stands on its own tile of the board, with a species of
//    the four, traits 0..3 and the crowned flag 0 or 1, and both grids name
//    it there; every other tile holds NoSpecies and NoSlot;
//  - no life is below -6, the most one press can take (a fight on one's
//    own tile with fighting trait 3);
//  - while a selection is in use (selected, and the kill, mate, place and
//    move states) its creature still stands on the selected tile;
//  - the board drew every creature (the handler after it may have added
//    one), the scene shows the panel exactly while portraitShown is set and
//    the title exactly in StateTitle, and no board draw was dropped.
// Returns the first rule broken, or an empty string.
std::string brokenStateRule(const Game& game, const FrameScene& scene);

// What one frame may change, given the game before it and the frame's input:
//  - a close request sets quitRequested, which stays set;
//  - F5 outside the title makes a new world in StateBrowse; on the title it
//    does nothing; a new world holds 35 fresh creatures, uncrowned, with the
//    life their birth trait gives, and its cursor is (0, 0) unless a press
//    picked a tile;
//  - the cursor moves only when an armed press picks;
//  - the handler changes the state only on a press with the latch armed, only
//    along the game's transitions, and then leaves the latch clear; a frame
//    without such a change leaves the latch armed if it was, and re-arms it
//    exactly when the button is up;
//  - a frame whose handler does not act changes no creature except that the
//    board sets every life below 1 to 0;
//  - each action changes only the records it names: crowning one creature
//    (+5 and the flag), a fight only the two lives, mating only the parent's
//    life, placing adds the offspring in the lowest free slot on the cursor
//    tile and takes one life from the parent, and a move carries the
//    selected creature to the cursor tile in the slot it had, one life
//    poorer;
//  - a life is negative after a frame only if that frame's action just took
//    it there: the next board sets it to 0 before any handler reads it;
//  - the panel is shown exactly when the handler ran in StateSelected.
// Returns the first rule broken, or an empty string.
std::string brokenFrameRule(const GameBefore& before, const FrameInput& input, const Game& after);

}  // namespace veltrisa::testing
