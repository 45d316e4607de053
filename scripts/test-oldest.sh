#!/usr/bin/env bash
# The plain suite again with the oldest toolchain the game claims: CMake
# 3.22.1 and g++ 11, as Ubuntu 22.04 LTS has them. VELTRISA_OLDEST_CMAKE
# names CMake 3.22.1 as a binary release archive (CMake's own .tar.gz, or
# a .tar.xz; scripts/leg-archive.sh says where to get it and checks it);
# it is unpacked once into build-oldest/cmake and kept. The game and its
# tests build in build-oldest/game through the oldest preset; the package
# and the window soak stay with the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencies.sh

archive="${VELTRISA_OLDEST_CMAKE:-}"
if [ -z "$archive" ] || [ ! -f "$archive" ]; then
    echo "oldest toolchain leg skipped: $(scripts/leg-archive.sh how "$oldest_cmake_release")" | tee -a "${VELTRISA_SKIPPED:-/dev/null}"
    exit 0
fi
scripts/leg-archive.sh check "$oldest_cmake_release" "$archive"

scripts/install-packages.sh xz-utils
# Debian 12 and Ubuntu 22.04 have g++ 11; Debian 13 no longer does, and
# there the leg can only say so.
status=0
scripts/install-packages.sh g++-11 || status=$?
if [ "$status" -eq 3 ]; then
    echo "oldest toolchain leg skipped: this system has no g++-11 package (Debian 12 and Ubuntu 22.04 have it)" |
        tee -a "${VELTRISA_SKIPPED:-/dev/null}"
    exit 0
fi
[ "$status" -eq 0 ] || exit "$status"

cmake_root="build-oldest/cmake"
if [ ! -x "$cmake_root/bin/cmake" ]; then
    rm -rf "$cmake_root"
    mkdir -p "$cmake_root"
    tar -xf "$archive" -C "$cmake_root" --strip-components=1
fi
export PATH="$PWD/$cmake_root/bin:$PATH"
echo "oldest toolchain: $(cmake --version | head -1), $(g++-11 --version | head -1)"

jobs="$(nproc)"
cmake --preset oldest
cmake --build --preset oldest -j"$jobs"
ctest --preset oldest -j"$jobs"
