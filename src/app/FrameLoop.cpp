/*
 * Runs each game frame on the input the translator hands over.
 */
#include "FrameLoop.h"

#include "platform/CrownClock.h"
#include "Game.h"

namespace veltrisa {

// Keeps references, so the game, random source and clock must outlive the loop.
FrameLoop::FrameLoop(Game& game, RandomSource& random, const CrownClock& crownClock)
    : game_(game), random_(random), crownClock_(crownClock) {}

void FrameLoop::runOneFrame(FrameScene& scene) {
    const FrameInput input = input_.finishFrame();
    runFrame(game_, input, random_, crownClock_.seconds(), scene);
}

bool FrameLoop::finished() const { return game_.quitRequested; }

}  // namespace veltrisa
