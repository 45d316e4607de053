#!/usr/bin/env bash
# The whole test suite again, built against SFML 3 from its source release:
# VELTRISA_SFML_SOURCES names a folder holding sfml-3.0.2.tar.xz. SFML is
# built twice and kept: shared into build-sfml3/sfml, and static (SFML's
# own default) into build-sfml3/static-sfml. Each is named to the game with
# SFML_DIR (the sfml3 and sfml3-static presets), and each configure must
# say it took exactly that SFML, of that kind. The game and its tests build
# in build-sfml3/game and build-sfml3/static-game. The Debian package is
# made against Debian's SFML only: here its test is that packing refuses.
set -euo pipefail
cd "$(dirname "$0")/.."

archive="${VELTRISA_SFML_SOURCES:-}/sfml-3.0.2.tar.xz"
if [ -z "${VELTRISA_SFML_SOURCES:-}" ] || [ ! -f "$archive" ]; then
    echo "SFML 3 leg skipped: set VELTRISA_SFML_SOURCES to a folder holding sfml-3.0.2.tar.xz"
    exit 0
fi

scripts/install-packages.sh cmake make g++ libfreetype-dev libx11-dev libxrandr-dev libxcursor-dev \
    libxi-dev libudev-dev libgl-dev
scripts/build-sfml.sh "$archive" build-sfml3/sfml
scripts/build-sfml.sh "$archive" build-sfml3/static-sfml -DBUILD_SHARED_LIBS=OFF

configure() {  # preset, kind, SFML folder
    local log="build-sfml3/$1-configure.log" line
    line="-- Building against SFML 3.0.2 ($2, $PWD/build-sfml3/$3/prefix/lib/cmake/SFML)"
    cmake --preset "$1" | tee "$log"
    grep -qxF -- "$line" "$log" || { echo "test-sfml3.sh: the $1 build did not say \"$line\"" >&2; exit 1; }
}

jobs="$(nproc)"
started=$SECONDS
configure sfml3 shared sfml
cmake --build --preset sfml3 -j"$jobs"
# The SFML 3 file is the one file of the game that the test build does not
# compile, so the analyser reads it here.
scripts/tidy.sh build-sfml3/game src/platform/sfml/Sfml3.cpp
ctest --preset sfml3 -j"$jobs"
echo "SFML 3, shared: $((SECONDS - started)) s"

started=$SECONDS
configure sfml3-static static static-sfml
cmake --build --preset sfml3-static -j"$jobs"
ctest --preset sfml3-static -j"$jobs"
echo "SFML 3, static: $((SECONDS - started)) s"
