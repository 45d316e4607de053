#!/usr/bin/env bash
# Builds Veltrisa and starts it, installing what the build needs first; its
# arguments go to the game (e.g. --scale 2).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev libx11-dev
# The play preset of CMakePresets.json: the game alone, optimised, in build/.
cmake --preset play
cmake --build --preset play -j"$(nproc)"
exec ./build/veltrisa "$@"
