// The frame loop between the window and the game: each frame runs on the
// events taken since the last one and at the crown clock's time, which
// neither the title click nor any number of new worlds restarts.
#include <gtest/gtest.h>

#include "platform/CrownClock.h"
#include "app/loop/FrameLoop.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "world/RandomSource.h"

namespace veltrisa {
namespace {

class SetCrownClock final : public CrownClock {
public:
    float seconds() const override { return now; }
    float now = 0.0F;
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() { startNewWorld(game.world, random); }

    // One frame at `time` on the clock, after `events`.
    void frameAt(float time, std::initializer_list<WindowEvent> events = {}) {
        clock.now = time;
        for (const WindowEvent& event : events) {
            loop.take(event);
        }
        loop.runOneFrame(scene);
        EXPECT_EQ(scene.crownSeconds, time) << "the frame's crowns do not bob at the clock's time";
    }

    Game game;
    SeededRandom random{12345};
    SetCrownClock clock;
    FrameLoop loop{game, random, clock};
    FrameScene scene;
};

TEST_F(FrameLoopTest, CrownTimeRunsOnThroughTheTitleClickAndEveryNewWorld) {
    float time = 0.5F;
    frameAt(time);
    ASSERT_EQ(game.state, StateTitle);
    frameAt(time += 0.25F, {WindowEvent::buttonPressed(WindowEvent::Button::Left, 400, 240),
                            WindowEvent::buttonReleased(WindowEvent::Button::Left, 400, 240)});
    ASSERT_NE(game.state, StateTitle) << "the title click did not start the game";

    const KeyModifiers none{};
    const KeyModifiers control{false, true, false, false};
    for (int world = 0; world < 40; ++world) {
        SCOPED_TRACE(::testing::Message() << "new world " << world);
        frameAt(time += 0.125F, {WindowEvent::keyPressed(WindowEvent::Key::F5, world % 2 ? control : none)});
        ASSERT_EQ(game.state, StateBrowse);
        frameAt(time += 1.0F);
    }
    EXPECT_FALSE(loop.finished());
}

TEST_F(FrameLoopTest, CloseEndsTheLoopAfterTheFrameThatReadIt) {
    frameAt(1.0F);
    EXPECT_FALSE(loop.finished());
    loop.take(WindowEvent::closeRequested());
    EXPECT_FALSE(loop.finished()) << "the close is read by the next frame, not before";
    frameAt(2.0F);
    EXPECT_TRUE(loop.finished());
}

}  // namespace
}  // namespace veltrisa
