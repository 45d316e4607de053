#!/usr/bin/env bash
# Builds Veltrisa optimised and prints its figures, as medians:
#  - the frame logic per frame and its heap allocations (frame benchmark);
#  - draw calls per frame and a whole window frame against a reference loop;
#  - start-up to the first frame shown, and peak memory.
# The window figures run on a private Xvfb display of their own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev \
    libgtest-dev googletest libbenchmark-dev xvfb xauth libx11-dev libxtst-dev

# The bench preset of CMakePresets.json: optimised, in build-bench/.
cmake --preset bench
cmake --build --preset bench -j"$(nproc)"

build-bench/bench/veltrisa_bench_frame --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true

# The first free display number from :90 on.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    sleep 0.05
done
export DISPLAY=":${display}"

build-bench/bench/veltrisa_bench_frame_window 15
build-bench/bench/veltrisa_bench_startup 9
