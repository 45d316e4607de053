#pragma once

#include "view/BoardDraws.h"
#include "view/PanelDraws.h"

namespace veltrisa {

struct Game;
struct FrameInput;
class RandomSource;

// What one frame shows, as plain data the window layer replays in order:
// the board, the panel with its bars, the portrait, the status line and, on
// the title screen, the title picture over everything.
struct FrameScene {
    BoardDrawList board;
    PanelDrawList panel;
    PortraitDrawList portrait;
    bool titleShown = false;
    // The crown clock's time the board was drawn at: the crowns' bob phase.
    float crownSeconds = 0.0F;
};

// One frame of the game without a window: the frame's events (a close ends
// the game after this frame; each F5 outside the title makes a new world),
// the rise-in growth, the board, the state handler, the re-arming of the
// mouse latch and the panel. It allocates nothing.
void runFrame(Game& game, const FrameInput& input, RandomSource& random, float crownSeconds, FrameScene& scene);

}  // namespace veltrisa
