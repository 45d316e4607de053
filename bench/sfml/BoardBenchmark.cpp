// What the board costs each frame: building its draw list on the CPU
// (target: under 5 microseconds, with no allocation), and painting it
// through the game's scene renderer on the SFML backend's canvas (target:
// one GL draw call for the board), with the whole frame's draw calls beside
// it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "AllocationCount.h"
#include "GlDrawCallCounter.h"
#ifdef VELTRISA_BENCH_OWN_XVFB
#include "XHarness.h"
#endif
#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "platform/sfml/SfmlOffscreen.h"
#include "view/BoardDraws.h"
#include "view/BoardProjection.h"
#include "view/FrameScene.h"
#include "view/SceneRenderer.h"
#include "view/images/GameImages.h"
#include "world/RandomSource.h"
#include "world/World.h"

namespace veltrisa {
namespace {

// A world as F5 makes it, risen into place, one creature crowned, with the
// cursor and the mate range showing: what a frame in play draws.
std::unique_ptr<World> worldInPlay() {
    auto world = std::make_unique<World>();
    SeededRandom random(20260101);
    startNewWorld(*world, random);
    fillGrid(world->riseOffsets, RiseAtRest);
    world->roster.slots[0].crowned = 1;
    world->terrain.cursorX = world->roster.slots[0].x;
    world->terrain.cursorY = world->roster.slots[0].y;
    return world;
}

// The most the roster can hold: 100 creatures, every one dead and crowned.
std::unique_ptr<World> crowdedWorld() {
    auto world = worldInPlay();
    for (int slot = 0; slot < CreatureSlots; ++slot) {
        Creature& c = world->roster.slots[slot];
        c.species = slot % SpeciesCount;
        c.x = slot % BoardSize;
        c.y = slot / BoardSize;
        c.life = 0;
        c.crowned = 1;
    }
    resetGrids(world->creatures);
    rebuildGrids(world->roster, world->creatures);
    return world;
}

const BoardOverlay InPlay{true, true, 5, 5};

void measureDrawBoard(benchmark::State& state, World& world) {
    BoardDrawList draws;
    // Allocations are counted over frames of their own, so that nothing the
    // benchmark library does in between is counted with them.
    constexpr int CountedFrames = 1000;
    const long allocationsBefore = allocationsSoFar();
    for (int frame = 0; frame < CountedFrames; ++frame) {
        drawBoard(world, InPlay, static_cast<float>(frame) / 60.0F, draws);
    }
    const long allocated = allocationsSoFar() - allocationsBefore;

    float crownSeconds = 0.0F;
    for (auto _ : state) {
        drawBoard(world, InPlay, crownSeconds, draws);
        benchmark::DoNotOptimize(draws);
        benchmark::ClobberMemory();
        crownSeconds += 1.0F / 60.0F;
    }
    state.counters["draws_per_frame"] = static_cast<double>(draws.size());
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / CountedFrames;
}

void BM_DrawBoard_InPlay(benchmark::State& state) { measureDrawBoard(state, *worldInPlay()); }
void BM_DrawBoard_FullRoster(benchmark::State& state) { measureDrawBoard(state, *crowdedWorld()); }
BENCHMARK(BM_DrawBoard_InPlay);
BENCHMARK(BM_DrawBoard_FullRoster);

// ---- On the GPU --------------------------------------------------------------

#ifdef VELTRISA_BENCH_OWN_XVFB
std::unique_ptr<xharness::XvfbServer> ownDisplay;
#endif

bool haveDisplay() {
    if (std::getenv("DISPLAY") != nullptr) {
        return true;
    }
#ifdef VELTRISA_BENCH_OWN_XVFB
    try {
        ownDisplay = std::make_unique<xharness::XvfbServer>();
        setenv("DISPLAY", ownDisplay->displayName().c_str(), 1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
#else
    return false;
#endif
}

// The game's pictures when they are at hand; blank sheets of the right
// sizes otherwise, which draw the same number of calls.
void loadImages(GameImages& images) {
    const std::string folder = std::string(VELTRISA_SOURCE_DIR) + "/images";
    if (std::ifstream(folder + "/tiles.png").good()) {
        loadGameImages(images, folder, std::cerr);
        return;
    }
    images.tileSheet = RgbaImage(256, 256);
    images.guiImage = RgbaImage(256, 332);
    images.titleImage = RgbaImage(GamePictureWidth, GamePictureHeight);
}

// Paints frames onto an 800 by 480 off-screen target with the game's own
// scene renderer and counts the GL draw calls each frame takes.
void measureFrames(benchmark::State& state, const FrameScene& scene, const char* callsCounter) {
    if (!haveDisplay()) {
        state.SkipWithError("no display for OpenGL, and Xvfb could not be started");
        return;
    }
    auto target = std::make_unique<sfml::OffscreenCanvas>(GamePictureWidth, GamePictureHeight);
    if (!target->ready()) {
        state.SkipWithError("no off-screen target");
        return;
    }
    auto images = std::make_unique<GameImages>();
    loadImages(*images);
    const SceneTextures textures = addSceneTextures(target->canvas(), *images);
    auto renderer = std::make_unique<SceneRenderer>();

    long calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::glDrawCallCount();
        renderer->draw(target->canvas(), textures, scene);
        calls += static_cast<long>(bench::glDrawCallCount() - before);
        target->finishFrame();
    }
    if (calls == 0) {
        state.SkipWithError("glDrawArrays was not counted");
        return;
    }
    state.counters[callsCounter] = static_cast<double>(calls) / static_cast<double>(state.iterations());
    state.counters["board_sprites"] = static_cast<double>(scene.board.size());
}

// The board alone: nothing else in the scene, no status text.
void BM_BoardOnGpu(benchmark::State& state) {
    auto world = worldInPlay();
    auto scene = std::make_unique<FrameScene>();
    drawBoard(*world, InPlay, 0.0F, scene->board);
    measureFrames(state, *scene, "board_draw_calls_per_frame");
}

// A whole frame in play: a creature selected, so the panel, its bars, the
// portrait and the life line show over the board.
void BM_FrameOnGpu(benchmark::State& state) {
    auto game = std::make_unique<Game>();
    SeededRandom random(20260101);
    startNewWorld(game->world, random);
    fillGrid(game->world.riseOffsets, RiseAtRest);
    game->state = StateBrowse;
    const Creature& chosen = game->world.roster.slots[0];
    FrameInput press;
    press.leftButtonDown = true;
    press.mouseX = tileScreenX(chosen.x, chosen.y) + 32;
    press.mouseY = tileBaseLine(chosen.x, chosen.y) + 32;
    auto scene = std::make_unique<FrameScene>();
    runGameFrame(*game, press, random, 0.0F, *scene);
    runGameFrame(*game, FrameInput{}, random, 0.0F, *scene);
    if (game->state != StateSelected || scene->panel.size() == 0) {
        state.SkipWithError("the press did not select a creature");
        return;
    }
    measureFrames(state, *scene, "frame_draw_calls_per_frame");
}

BENCHMARK(BM_BoardOnGpu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOnGpu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrisa

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VELTRISA_BENCH_OWN_XVFB
    veltrisa::ownDisplay.reset();
#endif
    return 0;
}
