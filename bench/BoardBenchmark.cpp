// What the board costs each frame: building its draw list on the CPU
// (target: under 5 microseconds, with no allocation), and replaying it
// through the game's sprite batch (target: one GL draw call for the board).

#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>

#include "AllocationCount.h"
#include "XvfbDisplay.h"
#include "app/NewWorld.h"
#include "view/BoardDraws.h"
#include "view/SpriteBatch.h"
#include "world/RandomSource.h"
#include "world/World.h"

// ---- Counting GL draw calls ------------------------------------------------

namespace {
long glDrawCalls = 0;
}

// SFML draws every vertex array with glDrawArrays. This one is found before
// the GL library's (the program exports it), counts, and passes the call on.
extern "C" void glDrawArrays(unsigned mode, int first, int count) {
    using DrawArrays = void (*)(unsigned, int, int);
    static const DrawArrays real = [] {
        DrawArrays f = nullptr;
        void* symbol = dlsym(RTLD_NEXT, "glDrawArrays");
        static_assert(sizeof f == sizeof symbol, "function and data pointers differ in size");
        std::memcpy(&f, &symbol, sizeof f);
        return f;
    }();
    ++glDrawCalls;
    if (real != nullptr) {
        real(mode, first, count);
    }
}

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

// ---- The board on the GPU ----------------------------------------------------

std::unique_ptr<testing::XvfbDisplay> ownDisplay;

bool haveDisplay() {
    if (std::getenv("DISPLAY") != nullptr) {
        return true;
    }
    ownDisplay = std::make_unique<testing::XvfbDisplay>();
    return ownDisplay->running();
}

// Clears an 800 by 480 target, replays the board through the sprite batch
// and presents it, as the game's frame does for its bottom layer.
void BM_BoardReplay(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no display for OpenGL, and Xvfb could not be started");
        return;
    }
    sf::RenderTexture target;
    sf::Texture sheet;
    if (!target.create(800, 480) || !sheet.create(256, 256)) {
        state.SkipWithError("no off-screen target");
        return;
    }
    auto batch = std::make_unique<SpriteBatch>();
    auto world = worldInPlay();
    BoardDrawList draws;
    drawBoard(*world, InPlay, 0.0F, draws);

    long boardCalls = 0;
    for (auto _ : state) {
        target.clear(sf::Color::Black);
        const long before = glDrawCalls;
        batch->draw(target, sheet, draws);
        boardCalls += glDrawCalls - before;
        target.display();
    }
    if (boardCalls == 0) {
        state.SkipWithError("glDrawArrays was not counted");
        return;
    }
    state.counters["board_draw_calls_per_frame"] =
        static_cast<double>(boardCalls) / static_cast<double>(state.iterations());
    state.counters["sprites_per_frame"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_BoardReplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrisa

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    veltrisa::ownDisplay.reset();
    return 0;
}
