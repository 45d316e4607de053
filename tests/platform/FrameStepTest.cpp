// One pass of every backend's frame loop: the frames due run, and the last
// is presented once, only when any ran; a game over stops the frames due.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameStep.h"
#include "platform/RgbaImage.h"

namespace veltrisa {
namespace {

constexpr unsigned Rate = 60;

class CountingClient final : public FrameClient {
public:
    explicit CountingClient(int framesBeforeOver) : framesLeft_(framesBeforeOver) {}
    void take(const WindowEvent& /*event*/) override {}
    bool runAndDrawFrame(Canvas& /*canvas*/) override {
        ++frames;
        return --framesLeft_ > 0;
    }
    int frames = 0;

private:
    int framesLeft_;
};

class NoCanvas final : public Canvas {
public:
    TextureId addTexture(const RgbaImage& /*picture*/) override { return {}; }
    void clear(Rgba /*colour*/) override {}
    void drawTriangles(TextureId /*texture*/, const Vertex* /*vertices*/, std::size_t /*count*/) override {}
};

class CountingPresenter final : public FramePresenter {
public:
    void present() override { ++presents; }
    int presents = 0;
};

struct Pass {
    const char* what;
    // Frames of the game's rate since the pass before, and how many frames
    // the game has left to run before it is over.
    double framesSinceLast;
    int framesBeforeOver;
    int wantedFrames;
    int wantedPresents;
    bool wantedGoing;
};

TEST(FrameStep, RunsTheFramesDueAndPresentsOnlyWhenAnyRan) {
    const std::vector<Pass> passes = {
        {"a pass at the game's rate", 1.0, 100, 1, 1, true},
        {"a pass too soon for a frame", 0.0, 100, 0, 0, true},
        {"a pass after a missed one", 2.0, 100, 2, 1, true},
        {"a pass with the game over after its first frame", 2.0, 1, 1, 1, false},
        {"a pass too soon, with the game about to end", 0.0, 1, 0, 0, true},
    };
    for (const Pass& pass : passes) {
        FramePacer pacer(Rate);
        NoCanvas canvas;
        CountingClient warmUp(100);
        CountingPresenter ignored;
        // The first pass of all always runs one frame.
        ASSERT_TRUE(runFramesDue(pacer, 10.0, warmUp, canvas, ignored));

        CountingClient client(pass.framesBeforeOver);
        CountingPresenter presenter;
        const bool going = runFramesDue(pacer, 10.0 + pass.framesSinceLast / Rate, client, canvas, presenter);
        EXPECT_EQ(client.frames, pass.wantedFrames) << pass.what;
        EXPECT_EQ(presenter.presents, pass.wantedPresents) << pass.what;
        EXPECT_EQ(going, pass.wantedGoing) << pass.what;
    }
}

}  // namespace
}  // namespace veltrisa
