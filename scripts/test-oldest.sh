#!/usr/bin/env bash
# The plain suite again with the oldest toolchain the game claims: the
# CMake scripts/dependencies.sh names and g++ 11, as Ubuntu 22.04 LTS has
# them. VELTRISA_OLDEST_CMAKE names that CMake's binary release archive
# (.tar.xz or .tar.gz, bin/ inside); it is unpacked once into build-oldest/cmake and kept. The game and its
# tests build in build-oldest/game through the oldest preset; the package
# and the soak stay with the test build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencies.sh

archive="${VELTRISA_OLDEST_CMAKE:-}"
if [ -z "$archive" ] || [ ! -f "$archive" ]; then
    echo "oldest toolchain leg skipped: set VELTRISA_OLDEST_CMAKE to CMake $oldest_cmake_version's binary archive, $oldest_cmake_archive.tar.gz"
    exit 0
fi

scripts/install-packages.sh xz-utils
# Debian 12 and Ubuntu 22.04 have g++ 11; Debian 13 no longer does, and
# there the leg can only say so.
status=0
scripts/install-packages.sh g++-11 || status=$?
if [ "$status" -eq 3 ]; then
    echo "oldest toolchain leg skipped: this system has no g++-11 package (Debian 12 and Ubuntu 22.04 have it)"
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
