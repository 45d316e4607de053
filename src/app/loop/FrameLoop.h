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
// crown clock's time, paints the frame's scene on the canvas and writes what
// it shows as words.
class FrameLoop final : public FrameClient {
public:
    FrameLoop(Game& game, RandomSource& random, const CrownClock& crownClock, const SceneTextures& textures);

    void take(const WindowEvent& event) override { input_.take(event); }
    bool runAndDrawFrame(Canvas& canvas) override;
    // What the last frame showed, as words, written after every frame.
    const ScreenText* screenText() const override { return &words_; }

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
    ScreenText words_;
    SceneRenderer renderer_;
};

}  // namespace veltrisa
