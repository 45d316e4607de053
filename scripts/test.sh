#!/usr/bin/env bash
# Builds Veltrisa with its tests and runs every one of them, installing what
# they need first. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ libsfml-dev fonts-dejavu-core fonts-dejavu-extra \
    libgtest-dev googletest libbenchmark-dev \
    xvfb xauth libx11-dev libxtst-dev \
    dpkg-dev file desktop-file-utils

jobs="$(nproc)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_WARNINGS_AS_ERRORS=ON
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
