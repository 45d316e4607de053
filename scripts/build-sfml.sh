#!/usr/bin/env bash
# Builds SFML from a source archive (System, Window and Graphics), as shared
# libraries unless the extra arguments say otherwise, for building the game
# against an SFML other than the system's, and makes FOLDER/prefix the
# installed SFML.
#
# Each build is made once per machine: it is kept in the user's cache
# (VELTRISA_CACHE, by default ${XDG_CACHE_HOME:-~/.cache}/veltrisa) under a
# key of everything that makes it: the archive's hash, the C and C++
# compilers with their versions, the toolchain file, CMake's version, the
# arguments and this script. FOLDER/prefix is a link to it, so any clone
# reuses a build whose key matches, and a change to any part of the key
# makes another. Extra arguments go to SFML's CMake configure step (a
# toolchain file, static libraries, ...); in them @SOURCE@ stands for the
# folder SFML's source is unpacked in.
#   scripts/build-sfml.sh ARCHIVE FOLDER [CMAKE-ARGUMENTS...]
set -euo pipefail
script="$(realpath "$0")"
archive="$(realpath "$1")"
mkdir -p "$2"
folder="$(realpath "$2")"
shift 2

sfml_arguments=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF "$@")
cache="${VELTRISA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrisa}/sfml"
mkdir -p "$cache"

# The compilers are the ones SFML's configure takes: a toolchain file's, or
# CC and CXX, or the system's cc and c++.
toolchain=
for ((i = 0; i < ${#sfml_arguments[@]}; i++)); do
    case "${sfml_arguments[$i]}" in
    --toolchain) toolchain="${sfml_arguments[$((i + 1))]}" ;;
    -DCMAKE_TOOLCHAIN_FILE=*) toolchain="${sfml_arguments[$i]#*=}" ;;
    esac
done
compilers=("${CC:-cc}" "${CXX:-c++}")
if [ -n "$toolchain" ]; then
    compilers=()
    for language in C CXX; do
        compiler="$(sed -n "s/^ *set(CMAKE_${language}_COMPILER \(.*\))/\1/p" "$toolchain")"
        prefix="$(sed -n 's/^ *set(mingw_prefix \(.*\))/\1/p' "$toolchain")"
        compilers+=("${compiler//\$\{mingw_prefix\}/$prefix}")
    done
fi
key="$(
    {
        echo "archive $(sha256sum "$archive" | cut -d' ' -f1)"
        for compiler in "${compilers[@]}"; do
            echo "compiler $compiler: $("$compiler" --version | head -1) $("$compiler" -dumpmachine)"
        done
        [ -z "$toolchain" ] || echo "toolchain $(sha256sum <"$toolchain" | cut -d' ' -f1)"
        echo "cmake $(cmake --version | head -1)"
        echo "arguments ${sfml_arguments[*]}"
        echo "script $(sha256sum <"$script" | cut -d' ' -f1)"
    } | sha256sum | cut -c1-24
)"
kept="$cache/$(basename "$archive" .tar.xz)-$key"

# One clone builds a key at a time; the others wait and take its build.
exec 9>"$kept.lock"
flock 9
if [ ! -f "$kept/prefix/.complete" ]; then
    rm -rf "$kept"
    mkdir -p "$kept/source"
    tar -xf "$archive" -C "$kept/source" --strip-components=1
    echo "Building SFML from $(basename "$archive") into $kept (logs there)"
    # Paths under the kept folder are written relative to it for the compiler
    # cache, so that another key's build of the same sources hits.
    export CCACHE_BASEDIR="$kept"
    cmake -S "$kept/source" -B "$kept/build" "${sfml_arguments[@]//@SOURCE@/$kept/source}" \
        -DCMAKE_INSTALL_PREFIX="$kept/prefix" >"$kept/configure.log"
    cmake --build "$kept/build" -j"$(nproc)" >"$kept/build.log"
    cmake --install "$kept/build" >"$kept/install.log"
    rm -rf "$kept/build"
    touch "$kept/prefix/.complete"
else
    echo "SFML from $(basename "$archive") already built in $kept"
fi
flock -u 9
rm -rf "$folder/prefix"
ln -s "$kept/prefix" "$folder/prefix"
