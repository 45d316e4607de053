#!/usr/bin/env bash
# Builds the Windows version of Veltrisa on Debian, a zip a Windows player
# unpacks and double-clicks: build-windows/veltrisa-<version>-windows-x64.zip.
# Installs what it needs first (MinGW-w64 among it).
#
# Needs the source release of the SFML it links (scripts/dependencies.sh
# names it): VELTRISA_SFML_SOURCES names a folder holding its archive. SFML
# is cross-built from it once per machine and kept in the user's cache
# (scripts/build-sfml.sh), for every clone; build-windows/sfml/prefix links
# to it.
#
# Usage: scripts/windows-zip.sh [extra CMake options for the game]
# (the test command adds -DVELTRISA_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
# The zip is the same whoever builds it: no compiler or flags of the
# caller's shell reach SFML or the game (a compiler cache may stand before
# the compilers: it changes no byte).
. scripts/without-build-flags.sh
. scripts/dependencies.sh

sfml_archive="${VELTRISA_SFML_SOURCES:-}/$windows_sfml_archive"
if [ -z "${VELTRISA_SFML_SOURCES:-}" ] || [ ! -f "$sfml_archive" ]; then
    echo "windows-zip.sh: set VELTRISA_SFML_SOURCES to a folder holding $windows_sfml_archive (SFML $windows_sfml_version's source)" >&2
    exit 1
fi
sfml_archive="$(cd "$(dirname "$sfml_archive")" && pwd)/$windows_sfml_archive"

scripts/install-packages.sh cmake make xz-utils g++-mingw-w64-x86-64-posix

jobs="$(nproc)"
build="$root/build-windows"
toolchain="$root/cmake/MinGW-w64-x86_64.toolchain.cmake"
sfml="$build/sfml"

# SFML's System, Window and Graphics as static libraries, linked against the
# static C++ runtime, with the FreeType SFML bundles for MinGW. Its source
# folder is a find root: SFML finds that FreeType there, and the toolchain
# lets nothing be found outside the roots.
scripts/build-sfml.sh "$sfml_archive" "$sfml" --toolchain "$toolchain" -DCMAKE_FIND_ROOT_PATH=@SOURCE@ \
    -DBUILD_SHARED_LIBS=OFF -DSFML_USE_STATIC_STD_LIBS=ON

# The windows preset: the game against that SFML, in build-windows/game.
cmake --preset windows "$@"
cmake --build --preset windows -j"$jobs"
rm -f "$build"/veltrisa-*-windows-x64.zip
(cd "$build/game" && cpack -G ZIP -B "$build" >"$build/cpack.log") ||
    { cat "$build/cpack.log" >&2; exit 1; }
rm -rf "$build/_CPack_Packages"
zip_file="$(ls "$build"/veltrisa-*-windows-x64.zip)"
echo "Windows zip: ${zip_file#"$root"/} ($(stat -c %s "$zip_file") bytes)"
