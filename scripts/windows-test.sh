#!/usr/bin/env bash
# The Windows leg of the test command: builds the Windows zip
# (scripts/windows-zip.sh, warnings as errors) and plays it under Wine on a
# private Xvfb, unpacked into a folder named with a space and an accent
# (UnpackedGame.WindowsZipPlaysUnderWine in tests/window/UnpackedGameTest.cpp),
# then started at the display's 96, 144 and 192 dots per inch, with and
# without --scale (UnpackedGame.WindowsZipTakesTheDisplaysDotsPerInchUnderWine);
# its manifest read for the DPI awareness it declares, the game started on a
# display without OpenGL, where it must say why in a message box, and
# started without its images folder, naming every picture in its window
# (UnpackedGame.WindowsZipWithoutItsImagesSaysSoInTheWindowUnderWine).
# Then the zip is built again from the source archive, elsewhere, and must
# be the same bytes (scripts/zip-rebuild.sh).
# Without SFML 2.6.2's source (VELTRISA_SFML_SOURCES naming a folder with
# sfml-2.6.2.tar.xz) it says in one line that the leg is skipped and how to
# switch it on (scripts/leg-archive.sh); a file that is not that release
# stops it.
#
# Usage: scripts/windows-test.sh BUILD_DIR   (a configured Linux build with
# the tests, where the Wine harness is built once the leg is sure to run)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencies.sh

if [ -z "${VELTRISA_SFML_SOURCES:-}" ] || [ ! -f "$VELTRISA_SFML_SOURCES/$windows_sfml_archive" ]; then
    echo "Windows leg skipped: $(scripts/leg-archive.sh how "$windows_sfml_release")" | tee -a "${VELTRISA_SKIPPED:-/dev/null}"
    exit 0
fi
scripts/leg-archive.sh check "$windows_sfml_release" "$VELTRISA_SFML_SOURCES/$windows_sfml_archive"
build="$(cd "$1" && pwd)"
cmake --build "$build" -j"$(nproc)" --target unpacked_game_tests
started=$SECONDS

scripts/install-packages.sh wine64 xvfb xauth
wine="${VELTRISA_WINE:-}"
if [ -z "$wine" ]; then
    for loader in /usr/lib/wine/wine64 /usr/lib/wine/wine; do
        if [ -x "$loader" ]; then
            wine="$loader"
            break
        fi
    done
fi
[ -n "$wine" ] || { echo "windows-test.sh: no Wine loader in /usr/lib/wine; set VELTRISA_WINE" >&2; exit 1; }

scripts/windows-zip.sh -DVELTRISA_WARNINGS_AS_ERRORS=ON
zip_file="$(ls "$PWD"/build-windows/veltrisa-*-windows-x64.zip)"
VELTRISA_WINDOWS_ZIP="$zip_file" VELTRISA_WINE="$wine" \
    "$build/tests/window/unpacked_game_tests" --gtest_filter=UnpackedGame.WindowsZip*
scripts/zip-rebuild.sh windows "$zip_file" -DVELTRISA_WARNINGS_AS_ERRORS=ON
echo "Windows leg: $((SECONDS - started)) s"
