#pragma once

#include <cstdint>

#include "app/game/ActionNote.h"
#include "view/StatusText.h"
#include "view/notice/ImageNotice.h"
#include "world/Creature.h"
#include "world/World.h"

namespace veltrisa {

// The interaction states, in the order of their numbers.
enum GameState : std::int32_t {
    StateTitle = 0,
    StateBrowse = 1,
    StateSelected = 2,
    StateCrown = 3,
    StateKill = 4,
    StateMate = 5,
    StatePlaceOffspring = 6,
    StateMove = 7,
};

// Everything the game knows between frames, as plain data: the world, the
// interaction state and what the screen shows over the board.
struct Game {
    World world;
    GameState state = StateTitle;
    // The mouse latch: a press acts only while it is set, and it is set
    // again once the left button is seen up.
    bool clickArmed = true;
    // The information panel and its portrait are shown while this is set.
    bool portraitShown = false;
    // The panel's button that Enter presses, 0 (Move) to 4 (Cancel); Move
    // whenever the panel opens.
    std::int32_t panelFocus = 0;
    // The keyboard's look: set by any key's or controller's command and
    // cleared by a pointer press that acts. While set, the cursor tile and
    // the panel's focus are marked for a player who cannot see the pointer.
    bool keysShown = false;
    bool rangeShown = false;
    std::int32_t rangeCentreX = 0;
    std::int32_t rangeCentreY = 0;
    // The selected creature as it was when selected; its x and y find it.
    Creature selectedCopy = placeholderCreature();
    // The offspring waiting to be placed.
    Creature pendingOffspring = placeholderCreature();
    char lifeLine[StatusTextCapacity] = {};
    StatusText statusText;
    ActionNote lastAction;
    // What the window says about the pictures that could not be loaded,
    // over everything in every frame; empty when all loaded.
    ImageNotice imageNotice;
    bool quitRequested = false;
};

}  // namespace veltrisa
