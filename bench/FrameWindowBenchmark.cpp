// The whole frame in a real window, on the X display named by DISPLAY
// (scripts/bench.sh starts a private Xvfb; without one this prints that it
// skipped). The frame rate limit is off.
//
//  - Draw calls per frame with the panel open, counted at OpenGL itself:
//    GlDrawCallCounter stands in for glDrawArrays, counts, and passes each
//    call on. Target: 5 or fewer (board, panel, portrait, status line).
//  - A whole game frame (runFrame, then the scene renderer's replay as the
//    game window makes it, then display) against a reference frame that draws the same number of
//    quads of the same sizes from one vertex array in one call. Both kinds
//    run in alternating batches so that a busy machine slows both alike;
//    the figure is the ratio of the medians. Target: 1.05 or less.

#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DisplayBenchmark.h"
#include "FrameBenchmarkGames.h"
#include "GlDrawCallCounter.h"
#include "view/SceneRenderer.h"
#include "view/GameImages.h"
#include "view/sfml/SfmlPort.h"

namespace {

using namespace veltrisa;
using Clock = std::chrono::steady_clock;

void addQuad(sf::VertexArray& quads, const SpriteDraw& d) {
    const auto w = static_cast<float>(d.cell.width);
    const auto h = static_cast<float>(d.cell.height);
    const auto u = static_cast<float>(d.cell.left);
    const auto v = static_cast<float>(d.cell.top);
    const sf::Vertex topLeft{{d.x, d.y}, sf::Color::White, {u, v}};
    const sf::Vertex bottomLeft{{d.x, d.y + h}, sf::Color::White, {u, v + h}};
    const sf::Vertex bottomRight{{d.x + w, d.y + h}, sf::Color::White, {u + w, v + h}};
    const sf::Vertex topRight{{d.x + w, d.y}, sf::Color::White, {u + w, v}};
    for (const sf::Vertex& corner : {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
        quads.append(corner);
    }
}

// The same quads as the frame: its sprites, and a glyph-sized quad for
// each character of the status line, all from the tile sheet.
sf::VertexArray referenceQuads(const FrameScene& scene, const StatusText& status) {
    sf::VertexArray quads(sf::PrimitiveType::Triangles);
    for (const SpriteDraw& d : scene.board) {
        addQuad(quads, d);
    }
    for (const SpriteDraw& d : scene.panel) {
        addQuad(quads, d);
    }
    for (const SpriteDraw& d : scene.portrait) {
        addQuad(quads, d);
    }
    for (std::size_t i = 0; i < std::strlen(status.text); ++i) {
        addQuad(quads, SpriteDraw{SheetCell{0, 0, 16, 22}, static_cast<float>(status.x) + 16.0F * i,
                                  static_cast<float>(status.y) + 8.0F});
    }
    return quads;
}

template <typename Frame>
double microsecondsPerFrame(int frames, Frame&& frame) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::skippedWithoutDisplay("window frame benchmark")) {
        return 0;
    }
    const int rounds = bench::roundsFromArguments(argc, argv, 15);
    constexpr int FramesPerBatch = 60;

    GameImages images;
    loadGameImages(images, std::string(VELTRISA_SOURCE_DIR) + "/images");
    WindowSettings settings = GameWindowSettings;
    settings.title = "Veltrisa frame benchmark";
    settings.frameRateLimit = 0;  // as fast as it goes
    sf::RenderWindow window;
    sfml::openWindow(window, settings);
    window.setVerticalSyncEnabled(false);

    bench::BenchGame play;
    bench::prepare(play, false);
    SceneRenderer renderer;
    const FrameInput up;

    const auto gameFrame = [&] {
        play.frame(up);
        renderer.draw(window, images, *play.scene, play.game->statusText);
        window.display();
    };
    gameFrame();
    const std::uint64_t callsBefore = bench::glDrawCallCount();
    renderer.draw(window, images, *play.scene, play.game->statusText);
    const std::uint64_t callsPerFrame = bench::glDrawCallCount() - callsBefore;
    window.display();

    const sf::VertexArray quads = referenceQuads(*play.scene, play.game->statusText);
    sf::RenderStates sheet;
    sheet.texture = &images.tileSheet;
    const auto referenceFrame = [&] {
        window.clear(sf::Color::Black);
        window.draw(quads, sheet);
        window.display();
    };

    std::vector<double> game;
    std::vector<double> reference;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(microsecondsPerFrame(FramesPerBatch, gameFrame));
        reference.push_back(microsecondsPerFrame(FramesPerBatch, referenceFrame));
    }

    std::printf("window frame with the panel open, median of %d batches of %d frames:\n", rounds, FramesPerBatch);
    std::printf("  draw calls per frame     %llu (board %zu, panel %zu, portrait %zu sprites; status line)\n",
                static_cast<unsigned long long>(callsPerFrame), play.scene->board.size(), play.scene->panel.size(),
                play.scene->portrait.size());
    std::printf("  game frame               %8.1f us\n", bench::median(game));
    std::printf("  reference frame          %8.1f us (%zu quads, one draw call)\n", bench::median(reference),
                quads.getVertexCount() / 4);
    std::printf("  game / reference         %8.3f\n", bench::median(game) / bench::median(reference));
    return 0;
}
