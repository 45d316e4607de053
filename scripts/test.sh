#!/usr/bin/env bash
# The test command: builds Veltrisa and runs its checks in legs, installing
# what they need first (Debian packages through apt, the pinned
# clang-format through npm). Each leg proves one promise (a platform, a
# toolchain, a browser engine, the release) and passes alone in a fresh
# clone; no leg relies on another having run.
#   scripts/test.sh            every leg but quick, one after another
#   scripts/test.sh LEG...     just those legs
#   scripts/test.sh --list     the legs, one a line, with what each proves
# Every run ends with a table: each leg, its verdict (passed, skipped or
# FAILED), its seconds and the compiler cache's hits. A skipped leg, or a
# leg that skipped one of its steps, is never counted as passed: its line
# says what did not run and how to switch it on. The exit status is
# non-zero when any leg failed; a skip alone does not fail the run. Every
# leg asked for runs whatever the others did.
#
# Every C and C++ build goes through ccache, with its cache outside the work
# tree (ccache's own folder), so that each content is compiled once per
# machine; SFML builds and the formatter are kept in the user's cache too
# (VELTRISA_CACHE, by default ~/.cache/veltrisa). The reproducibility
# checks compile for real, with the cache off.
#
# What switches legs on: VELTRISA_SFML_SOURCES names a folder holding
# sfml-3.0.2.tar.xz (sfml3, sfml3-static) and sfml-2.6.2.tar.xz (windows),
# SFML's source releases; VELTRISA_OLDEST_CMAKE names CMake 3.22.1's binary
# release archive (oldest). The command never downloads them: without one,
# its legs are skipped, and a file that is not that release stops its leg.
# A leg's script reports a skip by printing its one-line reason and adding
# it to the file VELTRISA_SKIPPED names.
# VELTRISA_FUZZ_SECONDS sets the fuzzing time (60; 0 skips it).
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencies.sh

# name|what it proves (the order is the order of a whole run). This is the
# one place that says it: CONTRIBUTING.md's table of legs quotes it, and a
# test (tests/cli/check-legs-agree.sh) compares them word for word.
legs=(
    "layout|every C++ file is laid out as the pinned clang-format lays it out"
    "quick|the layout, then the test build and its suite without the real windows, SFML's frames and the Debian package: the rules, the view, the million-frame soak, the command line, the docs and the build's own checks; for everyday edits"
    "fuzz|libFuzzer drives whole frames of the sanitized game with any input without a crash or a broken rule"
    "test|clang-tidy finds nothing in src/, and every test of the plain build (Debian's SFML and g++) passes: the rules, the view, the million-frame soak, real windows and their soak, SFML's frames, the command line, the docs, the Debian package and its reproducibility"
    "distcheck|the source archive is the same bytes made twice under other settings, holds exactly git's files, and, unpacked with no git, builds and passes every test that reads the source tree"
    "sfml3|the suite, but for the Debian package's tests, passes against a shared SFML $sfml3_version built from its source release, packing a .deb refuses that SFML, and clang-tidy finds nothing in the SFML 3 file"
    "sfml3-static|the suite, but for the Debian package's tests and the window soak, passes against a static SFML $sfml3_version"
    "windows|the Windows zip, cross-built with MinGW against SFML $windows_sfml_version, plays under Wine and says what goes wrong in its window or a message box, and builds again from the source archive elsewhere to the same bytes"
    "oldest|the suite, but for the Debian package's tests and the window soak, passes with the oldest toolchain the game claims: CMake $oldest_cmake_version and g++ 11"
    "web|the web zip served on 127.0.0.1 plays in Chromium, Firefox ESR and WebKitGTK as on the desktop and works as an app (installed, offline, updated), the zip builds again from the source archive to the same bytes, the unit tests pass built for wasm under node, and clang-tidy finds nothing in the web backend"
    "sanitize|every test passes again with every program under AddressSanitizer and UndefinedBehaviorSanitizer"
)
leg_names=()
for leg in "${legs[@]}"; do
    leg_names+=("${leg%%|*}")
done
about() {  # what leg $1 proves
    local leg
    for leg in "${legs[@]}"; do
        [ "${leg%%|*}" = "$1" ] && echo "${leg#*|}"
    done
}

case "${1:-}" in
--list)
    for name in "${leg_names[@]}"; do
        printf '%-13s %s\n' "$name" "$(about "$name")"
    done
    exit 0
    ;;
-h | --help)
    sed -n '2,15s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
esac

chosen=("$@")
if [ ${#chosen[@]} -eq 0 ]; then
    for name in "${leg_names[@]}"; do
        [ "$name" = quick ] || chosen+=("$name")
    done
fi
for name in "${chosen[@]}"; do
    if [[ " ${leg_names[*]} " != *" $name "* ]]; then
        echo "test.sh: no leg named '$name'; scripts/test.sh --list names them" >&2
        exit 2
    fi
done

scripts/install-packages.sh ccache
# The cache's key for a compile holds its paths relative to the source
# folder, not the folder itself: another clone, or the unpacked source
# archive (scripts/distcheck.sh sets its own), hits the same entries.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Room for every leg's builds at once, unless the user's own settings
# choose a size.
if [ -z "${CCACHE_MAXSIZE:-}" ] && ccache -p | grep -q '^(default) max_size '; then
    export CCACHE_MAXSIZE=8G
fi
jobs="$(nproc)"

configure_and_build() {  # preset [build target]
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j"$jobs" ${2:+--target "$2"}
}

install_test_build_packages() {
    scripts/install-packages.sh cmake make g++ libsfml-dev \
        libgtest-dev googletest libbenchmark-dev \
        xvfb xauth libx11-dev libxtst-dev libgl-dev \
        dpkg-dev file desktop-file-utils lintian appstream clang-tidy
}

leg_layout() {
    scripts/format.sh --check
}

leg_quick() {
    scripts/format.sh --check
    install_test_build_packages
    configure_and_build test
    ctest --preset quick -j"$jobs"
}

leg_fuzz() {
    local seconds="${VELTRISA_FUZZ_SECONDS:-60}"
    if [ "$seconds" -le 0 ]; then
        echo "fuzz leg skipped: VELTRISA_FUZZ_SECONDS is $seconds; unset it, or set the seconds to fuzz" |
            tee -a "$VELTRISA_SKIPPED"
        return 0
    fi
    scripts/install-packages.sh cmake make clang libclang-rt-dev libsfml-dev
    configure_and_build fuzz
    # The corpus grows across runs in the build folder; a finding is written
    # to build-fuzz/ as crash-<hash> and replays with the fuzzer and that file.
    mkdir -p build-fuzz/corpus
    cd build-fuzz
    ASAN_OPTIONS="detect_leaks=1" ./fuzz/veltrisa_frame_fuzzer -max_total_time="$seconds" \
        -max_len=1024 -len_control=0 -print_final_stats=1 corpus
}

leg_test() {
    install_test_build_packages
    configure_and_build test
    local started=$SECONDS
    scripts/tidy.sh build-test
    echo "clang-tidy: $((SECONDS - started)) s"
    ctest --preset test -j"$jobs"
}

leg_distcheck() {
    install_test_build_packages
    scripts/distcheck.sh
}

leg_sfml3() {
    install_test_build_packages
    scripts/test-sfml3.sh shared
}

leg_sfml3-static() {
    install_test_build_packages
    scripts/test-sfml3.sh static
}

leg_windows() {
    # The Linux harness that plays the zip under Wine comes from the test
    # build; windows-test.sh builds it once it knows the leg runs.
    install_test_build_packages
    cmake --preset test >/dev/null
    scripts/windows-test.sh build-test
}

leg_oldest() {
    install_test_build_packages
    scripts/test-oldest.sh
}

leg_web() {
    # The desktop build makes the frames the browsers must show; the web
    # build reaches the cache through Emscripten's own compiler wrapper,
    # which puts ccache before the clang that emcc runs (by its full path:
    # newer Emscripten starts it without searching PATH).
    install_test_build_packages
    configure_and_build test veltrisa_browser_frames
    CMAKE_C_COMPILER_LAUNCHER= CMAKE_CXX_COMPILER_LAUNCHER= EM_COMPILER_WRAPPER="$(command -v ccache)" \
        scripts/test-web.sh build-test
}

leg_sanitize() {
    install_test_build_packages
    configure_and_build sanitize
    # Mesa unloads its software driver when the last OpenGL context goes,
    # before the leak check at exit: the blocks the driver still holds would
    # then read as leaks from a nameless library. Loaded from the start, it
    # stays, and the check sees those blocks held. The sanitizer runtime
    # then no longer comes first in the library list, which is harmless.
    local driver
    for driver in /usr/lib/*/dri/swrast_dri.so; do
        if [ -e "$driver" ]; then
            export LD_PRELOAD="$driver"
            break
        fi
    done
    # The sanitizers' own options are the test preset's.
    ctest --preset sanitize -j"$jobs"
}

cache_hits() {  # prints "hits misses" so far
    ccache --print-stats | awk '$1 ~ /^(direct|preprocessed)_cache_hit$/ { hits += $2 }
        $1 == "cache_miss" { misses += $2 } END { print hits + 0, misses + 0 }'
}

results=()
failed=0
run_started=$SECONDS
VELTRISA_SKIPPED="$(mktemp "${TMPDIR:-/tmp}/veltrisa-skipped.XXXXXX")"
export VELTRISA_SKIPPED
trap 'rm -f "$VELTRISA_SKIPPED"' EXIT
for name in "${chosen[@]}"; do
    echo "=== leg $name: $(about "$name")"
    : >"$VELTRISA_SKIPPED"
    read -r hits_before misses_before < <(cache_hits)
    started=$SECONDS
    (
        set -e
        "leg_$name"
    )
    status=$?
    seconds=$((SECONDS - started))
    read -r hits_after misses_after < <(cache_hits)
    hits=$((hits_after - hits_before))
    compiles=$((hits + misses_after - misses_before))
    verdict=passed
    skipped="$(tr '\n' ' ' <"$VELTRISA_SKIPPED" | sed 's/ *$//')"
    if [ $status -ne 0 ]; then
        verdict=FAILED
        failed=1
    elif [ -n "$skipped" ]; then
        verdict=skipped
    fi
    echo "=== leg $name: $verdict in $seconds s"
    results+=("$(printf '%-13s %-7s %6d s   %s%s' "$name" "$verdict" "$seconds" \
        "$([ $compiles -gt 0 ] && echo "$hits of $compiles compiles from the cache" || echo "no compiles")" \
        "${skipped:+: $skipped}")")
done

echo
echo "leg           result   seconds   compiler cache"
printf '%s\n' "${results[@]}"
echo "whole run: $((SECONDS - run_started)) s"
exit $failed
