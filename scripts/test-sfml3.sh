#!/usr/bin/env bash
# The test suite again, built against SFML 3 from its source release:
# VELTRISA_SFML_SOURCES names a folder holding its archive (the version and
# name are scripts/dependencies.sh's). KIND is
# shared (the sfml3 preset) or static (SFML's own default; the sfml3-static
# preset). SFML is built once per machine and kept (scripts/build-sfml.sh),
# linked from build-sfml3/sfml or build-sfml3/static-sfml and named to the
# game with SFML_DIR; the configure must say it took exactly that SFML, of
# that kind. Without the archive the leg says in one line that it is
# skipped and how to switch it on (scripts/leg-archive.sh); a file that is
# not that release stops it. The game and its tests build in build-sfml3/game and
# build-sfml3/static-game. The Debian package is made against Debian's SFML
# only: here its test is that packing refuses.
#   scripts/test-sfml3.sh shared|static
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/dependencies.sh

case "${1:-}" in
shared) preset=sfml3 folder=sfml sfml_arguments=() ;;
static) preset=sfml3-static folder=static-sfml sfml_arguments=(-DBUILD_SHARED_LIBS=OFF) ;;
*)
    echo "usage: $0 shared|static" >&2
    exit 2
    ;;
esac
kind="$1"

archive="${VELTRISA_SFML_SOURCES:-}/$sfml3_archive"
if [ -z "${VELTRISA_SFML_SOURCES:-}" ] || [ ! -f "$archive" ]; then
    echo "SFML 3 ($kind) leg skipped: $(scripts/leg-archive.sh how "$sfml3_release")" | tee -a "${VELTRISA_SKIPPED:-/dev/null}"
    exit 0
fi
scripts/leg-archive.sh check "$sfml3_release" "$archive"

scripts/install-packages.sh cmake make g++ libfreetype-dev libx11-dev libxrandr-dev libxcursor-dev \
    libxi-dev libudev-dev libgl-dev
started=$SECONDS
scripts/build-sfml.sh "$archive" "build-sfml3/$folder" ${sfml_arguments[@]+"${sfml_arguments[@]}"}
echo "SFML $sfml3_version, $kind: $((SECONDS - started)) s"

log="build-sfml3/$preset-configure.log"
line="-- Building against SFML $sfml3_version ($kind, $PWD/build-sfml3/$folder/prefix/lib/cmake/SFML)"
cmake --preset "$preset" | tee "$log"
grep -qxF -- "$line" "$log" || { echo "test-sfml3.sh: the $preset build did not say \"$line\"" >&2; exit 1; }

jobs="$(nproc)"
cmake --build --preset "$preset" -j"$jobs"
if [ "$kind" = shared ]; then
    # The SFML 3 file is the one file of the game that the test build does
    # not compile, so the analyser reads it here.
    scripts/tidy.sh build-sfml3/game src/platform/sfml/Sfml3.cpp
fi
ctest --preset "$preset" -j"$jobs"
echo "SFML 3, $kind: $((SECONDS - started)) s"
