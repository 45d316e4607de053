// The frame logic without a window: runGameFrame (events, rise-in growth, board
// draws, state handler, latch, panel) per frame, and the heap allocations a
// steady frame makes, counted by the allocation functions this program puts
// in place of the library's. Targets: under 5 microseconds, 0 allocations.
//
// Run with --benchmark_repetitions=N --benchmark_report_aggregates_only=true
// for medians (scripts/bench.sh does).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "FrameBenchmarkGames.h"

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void __libc_free(void* block);

namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// Every allocation of the program, C and C++, passes through here.
extern "C" void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
extern "C" void free(void* block) { __libc_free(block); }
void* operator new(std::size_t size) {
    void* block = malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, std::size_t) noexcept { free(block); }
void operator delete[](void* block, std::size_t) noexcept { free(block); }

namespace {

using namespace veltrisa;

// Times steady frames, the button up, and reports the allocations per frame.
void measureSteadyFrames(benchmark::State& state, bench::BenchGame& play) {
    const FrameInput up;
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        play.frame(up);
        benchmark::DoNotOptimize(play.scene->board.size());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["board_draws"] = static_cast<double>(play.scene->board.size());
    state.counters["panel_draws"] = static_cast<double>(play.scene->panel.size() + play.scene->portrait.size());
}

void FrameWithPanelOpen(benchmark::State& state) {
    bench::BenchGame play;
    bench::prepare(play, false);
    measureSteadyFrames(state, play);
}
BENCHMARK(FrameWithPanelOpen)->Unit(benchmark::kMicrosecond);

void FrameWithEveryTileTaken(benchmark::State& state) {
    bench::BenchGame play;
    bench::prepare(play, true);
    measureSteadyFrames(state, play);
}
BENCHMARK(FrameWithEveryTileTaken)->Unit(benchmark::kMicrosecond);

// A frame that makes a new world (F5): not a steady frame, shown for scale.
void FrameWithNewWorld(benchmark::State& state) {
    bench::BenchGame play;
    bench::prepare(play, false);
    FrameInput f5;
    f5.newWorldKeyPresses = 1;
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        play.frame(f5);
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FrameWithNewWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
