#!/usr/bin/env bash
# Builds Veltrisa with its tests and runs every one of them, installing what
# they need first. Exits non-zero on any failure. First the layout of every
# C++ file (scripts/format.sh --check), then these builds, each made by its
# preset in CMakePresets.json:
#  1. fuzz (build-fuzz): libFuzzer over whole frames, built with clang, run
#     for VELTRISA_FUZZ_SECONDS (60 by default; 0 skips it).
#  2. test (build-test): clang-tidy over src/ (scripts/tidy.sh), then every
#     test. Then the source archive of the commit, unpacked outside the
#     work tree with no git, built with the same preset and its suite run
#     there (scripts/distcheck.sh).
#  3. sfml3 (build-sfml3/game): every test against SFML 3, built from the
#     source release in the folder VELTRISA_SFML_SOURCES names (skipped
#     without it; scripts/test-sfml3.sh).
#  4. windows (build-windows/game): the Windows zip, played under Wine
#     (skipped without VELTRISA_SFML_SOURCES; scripts/windows-test.sh).
#  5. oldest (build-oldest/game): the plain suite with CMake 3.22.1 and
#     g++ 11, the oldest toolchain the game claims (skipped without
#     VELTRISA_OLDEST_CMAKE; scripts/test-oldest.sh).
#  6. web (build-web): the web zip served on 127.0.0.1 and played in
#     Chromium, Firefox ESR and WebKitGTK against the desktop's frames, and
#     the unit tests built for wasm under node (scripts/test-web.sh).
#  7. sanitize (build-sanitize): every test again, with every program (the
#     game the window tests start included) under AddressSanitizer and
#     UndefinedBehaviorSanitizer; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev \
    libgtest-dev googletest libbenchmark-dev \
    xvfb xauth libx11-dev libxtst-dev libgl-dev \
    dpkg-dev file desktop-file-utils lintian appstream \
    clang libclang-rt-dev clang-format clang-tidy

jobs="$(nproc)"
started=$SECONDS

scripts/format.sh --check
echo "layout check: $((SECONDS - started)) s"

fuzz_seconds="${VELTRISA_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" -gt 0 ]; then
    cmake --preset fuzz
    cmake --build --preset fuzz -j"$jobs"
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

cmake --preset test
cmake --build --preset test -j"$jobs"
analysis_started=$SECONDS
scripts/tidy.sh build-test
echo "clang-tidy: $((SECONDS - analysis_started)) s"
ctest --preset test -j"$jobs"
echo "plain build and tests: $((SECONDS - started)) s"

scripts/distcheck.sh
echo "source archive check: $((SECONDS - started)) s"

scripts/test-sfml3.sh
echo "SFML 3 build and tests: $((SECONDS - started)) s"

# The Windows zip, built and played under Wine (needs VELTRISA_SFML_SOURCES).
scripts/windows-test.sh build-test

scripts/test-oldest.sh
echo "oldest toolchain build and tests: $((SECONDS - started)) s"

# The same game in a web browser, and the unit tests under node.
scripts/test-web.sh build-test
echo "web leg: $((SECONDS - started)) s"

cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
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
    # The sanitizers' own options are the test preset's.
    ctest --preset sanitize -j"$jobs"
)
# CTest's own summary stays the last thing the command prints.
