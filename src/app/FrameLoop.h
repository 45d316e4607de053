#pragma once

#include "FrameLogic.h"
#include "InputTranslator.h"

namespace veltrisa {

class CrownClock;
class RandomSource;
struct Game;

// The frame loop without the window: it takes the window's events as they
// come and runs one frame of the game on what they added up to, at the
// crown clock's time. The window feeds it and shows its scenes.
class FrameLoop {
public:
    FrameLoop(Game& game, RandomSource& random, const CrownClock& crownClock);

    void take(const WindowEvent& event) { input_.take(event); }
    void runOneFrame(FrameScene& scene);
    bool finished() const;

private:
    Game& game_;
    RandomSource& random_;
    const CrownClock& crownClock_;
    InputTranslator input_;
};

}  // namespace veltrisa
