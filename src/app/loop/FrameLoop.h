#pragma once

#include "app/game/FrameLogic.h"
#include "app/loop/InputTranslator.h"
#include "platform/Port.h"
#include "view/SceneRenderer.h"

namespace veltrisa {

class CrownClock;
class RandomSource;
struct Game;

// What the game hands the platform to run: it takes the window's events as
// they come and, each frame, runs the game on what they added up to, at the
// crown clock's time, and paints the frame's scene on the canvas; it says
// what the frame shows in words to a platform that asks.
class FrameLoop final : public FrameClient {
public:
    FrameLoop(Game& game, RandomSource& random, const CrownClock& crownClock, const SceneTextures& textures);

    void take(const WindowEvent& event) override { input_.take(event); }
    bool runAndDrawFrame(Canvas& canvas) override;
    // What the last frame showed, as words: written when asked for, so that
    // a platform that never reads them (the desktop) never pays for them.
    const ScreenText* screenText() const override;

    // One frame of the game without painting it.
    void step();
    const FrameScene& scene() const { return scene_; }
    bool finished() const;

private:
    Game& game_;
    RandomSource& random_;
    const CrownClock& crownClock_;
    const SceneTextures& textures_;
    InputTranslator input_;
    FrameScene scene_;
    mutable ScreenText words_;
    SceneRenderer renderer_;
};

}  // namespace veltrisa
