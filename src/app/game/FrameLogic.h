#pragma once

#include "view/FrameScene.h"

namespace veltrisa {

struct Game;
struct FrameInput;
class RandomSource;

// One frame of the game without a window: the frame's events (a close ends
// the game after this frame; each F5 outside the title makes a new world),
// the rise-in growth, the board, the state handler, the re-arming of the
// mouse latch, the panel, the status line and the notice of pictures that
// could not be loaded. It allocates nothing.
void runGameFrame(Game& game, const FrameInput& input, RandomSource& random, double crownSeconds, FrameScene& scene);

}  // namespace veltrisa
