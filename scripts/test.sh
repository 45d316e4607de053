#!/usr/bin/env bash
# Builds Veltrisa with its tests and runs every one of them, installing what
# they need first. Exits non-zero on any failure. Three builds, and a fourth
# when SFML's sources are at hand:
#  1. build-fuzz: libFuzzer over whole frames, built with clang, run for
#     VELTRISA_FUZZ_SECONDS (60 by default; 0 skips it).
#  2. build-test: every test.
#  3. build-sanitize: every test again, with every program (the game the
#     window tests start included) under AddressSanitizer and
#     UndefinedBehaviorSanitizer; any report fails the run.
#  4. build-sfml3: every test against SFML 3, built from the source release
#     in the folder VELTRISA_SFML_SOURCES names (skipped without it).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev fonts-dejavu-core fonts-dejavu-extra \
    libgtest-dev googletest libbenchmark-dev \
    xvfb xauth libx11-dev libxtst-dev libgl-dev \
    dpkg-dev file desktop-file-utils lintian appstream \
    clang libclang-rt-dev

jobs="$(nproc)"
root="$PWD"
started=$SECONDS

fuzz_seconds="${VELTRISA_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" -gt 0 ]; then
    CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_WARNINGS_AS_ERRORS=ON \
        -DVELTRISA_FUZZ=ON -DVELTRISA_SANITIZE=ON -DVELTRISA_BUILD_TESTS=OFF -DVELTRISA_BUILD_BENCHMARKS=OFF
    cmake --build build-fuzz -j"$jobs" --target veltrisa_frame_fuzzer
    # The corpus grows across runs in the build folder; a finding is written
    # to build-fuzz/ as crash-<hash> and replays with the fuzzer and that file.
    mkdir -p build-fuzz/corpus
    (
        cd build-fuzz
        ASAN_OPTIONS="detect_leaks=1" ./fuzz/veltrisa_frame_fuzzer -max_total_time="$fuzz_seconds" \
            -max_len=1024 -len_control=0 -print_final_stats=1 corpus
    )
    echo "frame fuzzing: $((SECONDS - started)) s"
fi

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_WARNINGS_AS_ERRORS=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
echo "plain build and tests: $((SECONDS - started)) s"

scripts/test-sfml3.sh
echo "SFML 3 build and tests: $((SECONDS - started)) s"

# The Windows zip, built and played under Wine (needs VELTRISA_SFML_SOURCES).
scripts/windows-test.sh build-test

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_WARNINGS_AS_ERRORS=ON \
    -DVELTRISA_SANITIZE=ON -DVELTRISA_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
(
    # Mesa unloads its software driver when the last OpenGL context goes,
    # before the leak check at exit: the blocks the driver still holds would
    # then read as leaks from a nameless library. Loaded from the start, it
    # stays, and the check sees those blocks held. The sanitizer runtime
    # then no longer comes first in the library list, which is harmless.
    for driver in /usr/lib/*/dri/swrast_dri.so; do
        if [ -e "$driver" ]; then
            export LD_PRELOAD="$driver"
            break
        fi
    done
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:verify_asan_link_order=0:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/leak-suppressions.txt:print_suppressions=0"
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
)
# CTest's own summary stays the last thing the command prints.
