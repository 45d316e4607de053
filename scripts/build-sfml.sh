#!/usr/bin/env bash
# Builds SFML from a source archive (System, Window and Graphics) and installs
# it into FOLDER/prefix, as shared libraries unless the extra arguments say
# otherwise, for building the game against an SFML other than the system's.
# The build is kept: run again with the same archive and arguments, it does
# nothing. Extra arguments go to SFML's CMake configure step (a toolchain
# file, static libraries, ...).
#   scripts/build-sfml.sh ARCHIVE FOLDER [CMAKE-ARGUMENTS...]
set -euo pipefail
archive="$(realpath "$1")"
mkdir -p "$2"
folder="$(realpath "$2")"
shift 2

sfml_arguments=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF "$@")
stamp="$folder/prefix/.built-from"
wanted="$(sha256sum "$archive" | cut -d' ' -f1) ${sfml_arguments[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    echo "SFML from $(basename "$archive") already built in $folder/prefix"
    exit 0
fi

rm -rf "$folder/source" "$folder/build" "$folder/prefix"
mkdir -p "$folder/source"
tar -xf "$archive" -C "$folder/source" --strip-components=1
echo "Building SFML from $(basename "$archive") into $folder/prefix (logs in $folder)"
cmake -S "$folder/source" -B "$folder/build" "${sfml_arguments[@]}" \
    -DCMAKE_INSTALL_PREFIX="$folder/prefix" >"$folder/configure.log"
cmake --build "$folder/build" -j"$(nproc)" >"$folder/build.log"
cmake --install "$folder/build" >"$folder/install.log"
echo "$wanted" >"$stamp"
