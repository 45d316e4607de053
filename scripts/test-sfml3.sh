#!/usr/bin/env bash
# The whole test suite again, built against SFML 3 from its source release:
# VELTRISA_SFML_SOURCES names a folder holding sfml-3.0.2.tar.xz. SFML is
# built once into build-sfml3/sfml and kept; the game and its tests build
# in build-sfml3/game. The Debian package is made against Debian's SFML
# only, so its tests stay with the other builds.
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

# The sfml3 preset: the test build against that prefix, in build-sfml3/game,
# its tests without the package's.
jobs="$(nproc)"
cmake --preset sfml3
cmake --build --preset sfml3 -j"$jobs"
# The SFML 3 file is the one file of the game that the test build does not
# compile, so the analyser reads it here.
scripts/tidy.sh build-sfml3/game src/platform/sfml/Sfml3.cpp
ctest --preset sfml3 -j"$jobs"
