// The whole frame in a real window, on the X display named by DISPLAY
// (scripts/bench.sh starts a private Xvfb; without one this prints that it
// skipped). The frame rate limit is off.
//
//  - Draw calls per frame with the panel open, counted at OpenGL itself:
//    GlDrawCallCounter stands in for glDrawArrays, counts, and passes each
//    call on. Target: 5 or fewer (board, panel, portrait, status line).
//  - A whole game frame (runGameFrame, then the scene renderer's replay on the
//    platform's canvas, then the platform presenting it) against a reference frame that draws the same number of
//    quads of the same sizes from one vertex array in one call. Both kinds
//    run in alternating batches so that a busy machine slows both alike;
//    the figure is the ratio of the medians. Target: 1.05 or less.
//  - The game frame's logic and draw submission alone (runGameFrame and the
//    replay on the canvas, not the presenting), median over every game
//    frame: what the browser's frame time is set beside.

#include <dlfcn.h>

#include <iostream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "DisplayBenchmark.h"
#include "FrameBenchmarkGames.h"
#include "GlDrawCallCounter.h"
#include "platform/PlatformPort.h"
#include "view/SceneRenderer.h"
#include "view/images/GameImages.h"

namespace {

using namespace veltrisa;
using Clock = std::chrono::steady_clock;

void addQuad(std::vector<Vertex>& quads, const SpriteDraw& d) {
    const auto w = static_cast<float>(d.cell.width);
    const auto h = static_cast<float>(d.cell.height);
    const auto u = static_cast<float>(d.cell.left);
    const auto v = static_cast<float>(d.cell.top);
    const Vertex topLeft{d.x, d.y, u, v};
    const Vertex bottomLeft{d.x, d.y + h, u, v + h};
    const Vertex bottomRight{d.x + w, d.y + h, u + w, v + h};
    const Vertex topRight{d.x + w, d.y, u + w, v};
    for (const Vertex& corner : {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
        quads.push_back(corner);
    }
}

// The same quads as the frame: its sprites and the status line's glyphs,
// all from the tile sheet.
std::vector<Vertex> referenceQuads(const FrameScene& scene) {
    std::vector<Vertex> quads;
    for (const SpriteDraw& d : scene.board) addQuad(quads, d);
    for (const SpriteDraw& d : scene.panel) addQuad(quads, d);
    for (const SpriteDraw& d : scene.portrait) addQuad(quads, d);
    for (const SpriteDraw& d : scene.statusLine) addQuad(quads, d);
    return quads;
}

// Runs batches of game frames and of reference frames in turn through the
// platform's own frame loop, timing each batch from its first frame to the
// first frame after it (the frame's presenting included), until every
// round is done.
class FrameTimer final : public FrameClient {
public:
    FrameTimer(bench::BenchGame& play, const SceneTextures& textures, std::vector<Vertex> quads, int rounds)
        : play_(play), textures_(textures), quads_(std::move(quads)), rounds_(rounds) {
        submitted.reserve(static_cast<std::size_t>(rounds) * FramesPerBatch);
    }

    void take(const WindowEvent&) override {}

    bool runAndDrawFrame(Canvas& canvas) override {
        const Clock::time_point now = Clock::now();
        if (frameInBatch_ == 0 && started_) {
            const double perFrame = std::chrono::duration<double, std::micro>(now - batchStart_).count() /
                                    static_cast<double>(FramesPerBatch);
            (referenceBatch_ ? reference : game).push_back(perFrame);
            referenceBatch_ = !referenceBatch_;
        }
        if (static_cast<int>(reference.size()) == rounds_) {
            return false;
        }
        if (frameInBatch_ == 0) {
            batchStart_ = now;
            started_ = true;
        }
        frameInBatch_ = (frameInBatch_ + 1) % FramesPerBatch;
        if (referenceBatch_) {
            canvas.clear(Rgba{0, 0, 0, 255});
            canvas.drawTriangles(textures_.tileSheet, quads_.data(), quads_.size());
        } else {
            const Clock::time_point frameStart = Clock::now();
            play_.frame(FrameInput{});
            const std::uint64_t before = bench::glDrawCallCount();
            renderer_->draw(canvas, textures_, *play_.scene);
            callsPerFrame = bench::glDrawCallCount() - before;
            if (submitted.size() < submitted.capacity()) {
                submitted.push_back(std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count());
            }
        }
        return true;
    }

    static constexpr int FramesPerBatch = 60;
    std::vector<double> game;
    std::vector<double> reference;
    // Each game frame's logic and draw submission alone, without presenting
    // it: the figure the browser's frame is set beside.
    std::vector<double> submitted;
    std::uint64_t callsPerFrame = 0;

private:
    bench::BenchGame& play_;
    const SceneTextures& textures_;
    std::vector<Vertex> quads_;
    int rounds_;
    std::unique_ptr<SceneRenderer> renderer_ = std::make_unique<SceneRenderer>();
    Clock::time_point batchStart_;
    int frameInBatch_ = 0;
    bool started_ = false;
    bool referenceBatch_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (bench::skippedWithoutDisplay("window frame benchmark")) {
        return 0;
    }
    const int rounds = bench::roundsFromArguments(argc, argv, 15);

    GameImages images;
    loadGameImages(images, std::string(VELTRISA_SOURCE_DIR) + "/images", std::cerr);
    WindowSettings settings = GameWindowSettings;
    settings.title = "Veltrisa frame benchmark";
    settings.frameRateLimit = 0;  // as fast as it goes
    const std::unique_ptr<Port> port = makePlatformPort();
    if (!port->openWindow(settings, 1)) {
        std::fprintf(stderr, "window frame benchmark: no window\n");
        return 1;
    }
    const SceneTextures textures = addSceneTextures(port->canvas(), images);

    bench::BenchGame play;
    bench::prepare(play, false);
    FrameTimer timer(play, textures, referenceQuads(*play.scene), rounds);
    port->run(timer);

    std::printf("window frame with the panel open, median of %d batches of %d frames:\n", rounds,
                FrameTimer::FramesPerBatch);
    std::printf("  draw calls per frame     %llu (board %zu, panel %zu, portrait %zu, status line %zu sprites)\n",
                static_cast<unsigned long long>(timer.callsPerFrame), play.scene->board.size(),
                play.scene->panel.size(), play.scene->portrait.size(), play.scene->statusLine.size());
    std::printf("  game frame               %8.1f us\n", bench::median(timer.game));
    std::printf("  reference frame          %8.1f us (%zu quads, one draw call)\n", bench::median(timer.reference),
                referenceQuads(*play.scene).size() / 6);
    std::printf("  game / reference         %8.3f\n", bench::median(timer.game) / bench::median(timer.reference));
    std::printf("  logic and draw submission %7.1f us (median of %zu game frames, not presented)\n",
                bench::median(timer.submitted), timer.submitted.size());
    return 0;
}
