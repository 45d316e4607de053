/*
 * Joins the window's events, the game and the painting: each step drains the translator into one
 * input, and the scene it fills is the one drawn.
 */
#include "app/loop/FrameLoop.h"

#include "app/game/Game.h"
#include "app/game/ScreenWords.h"
#include "platform/CrownClock.h"

namespace veltrisa {

// The four arguments are kept as references, so they must outlive the loop.
FrameLoop::FrameLoop(Game& game, RandomSource& random, const CrownClock& crownClock, const SceneTextures& textures)
    : game_(game), random_(random), crownClock_(crownClock), textures_(textures) {}

void FrameLoop::step() {
    const FrameInput input = input_.finishFrame();
    runGameFrame(game_, input, random_, crownClock_.seconds(), scene_);
}

bool FrameLoop::runAndDrawFrame(Canvas& canvas) {
    step();
    renderer_.draw(canvas, textures_, scene_);
    return !finished();
}

const ScreenText* FrameLoop::screenText() const {
    describeScreen(game_, words_);
    return &words_;
}

bool FrameLoop::finished() const { return game_.quitRequested; }

}  // namespace veltrisa
