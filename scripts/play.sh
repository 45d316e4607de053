#!/usr/bin/env bash
# Builds Veltrisa and starts it, installing what the build needs first; its
# arguments go to the game (e.g. --scale 2).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev libx11-dev fonts-dejavu-extra
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELTRISA_BUILD_TESTS=OFF -DVELTRISA_BUILD_BENCHMARKS=OFF
cmake --build build -j"$(nproc)"
exec ./build/veltrisa "$@"
