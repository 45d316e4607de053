#!/usr/bin/env bash
# Builds SFML from a source archive (System, Window and Graphics), as shared
# libraries unless the extra arguments say otherwise, for building the game
# against an SFML other than the system's, and makes FOLDER/prefix the
# installed SFML.
#
# Each build is made once per machine: it is kept in the user's cache
# (VELTRISA_CACHE, by default ${XDG_CACHE_HOME:-~/.cache}/veltrisa) under a
# key of everything that makes it, each by its content and never by where
# it lies: the archive's hash, what the C and C++ compilers say they are,
# the toolchain file's text, CFLAGS, CXXFLAGS and LDFLAGS (SFML's configure
# reads them), CMake's version, the arguments and this script. FOLDER/prefix
# is a link to it, so any clone, wherever it is, reuses a build whose key
# matches, and a change to any part of the key makes another. Extra
# arguments go to SFML's CMake configure step (a toolchain file, static
# libraries, ...); in them @SOURCE@ stands for the folder SFML's source is
# unpacked in. Any other path in them would be part of the key.
#
# Each run stamps the build it used. A build no run has used for a month
# is removed, and so is any beyond the newest four of one archive; a clone
# whose FOLDER/prefix named it builds it again on its next run.
#   scripts/build-sfml.sh ARCHIVE FOLDER [CMAKE-ARGUMENTS...]
#   scripts/build-sfml.sh --key ARCHIVE [CMAKE-ARGUMENTS...]
# The second form only prints the name the build is kept under.
set -euo pipefail
script="$(realpath "$0")"
key_only=false
if [ "${1:-}" = --key ]; then
    key_only=true
    shift
    set -- "$1" "" "${@:2}"
fi
archive="$(realpath "$1")"
folder="$2"
shift 2

sfml_arguments=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DSFML_BUILD_AUDIO=OFF -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF "$@")
cache="${VELTRISA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrisa}/sfml"
keep_days=30
keep_per_archive=4

# The compilers are the ones SFML's configure takes: a toolchain file's, or
# CC and CXX, or the system's cc and c++. The arguments enter the key with
# the toolchain file's path left out: its text is keyed instead.
toolchain=
keyed_arguments=()
for ((i = 0; i < ${#sfml_arguments[@]}; i++)); do
    argument="${sfml_arguments[$i]}"
    case "$argument" in
    --toolchain)
        toolchain="${sfml_arguments[$((i + 1))]}"
        keyed_arguments+=(--toolchain TOOLCHAIN)
        i=$((i + 1))
        continue
        ;;
    -DCMAKE_TOOLCHAIN_FILE=* | -DCMAKE_TOOLCHAIN_FILE:*=*)
        toolchain="${argument#*=}"
        keyed_arguments+=(--toolchain TOOLCHAIN)
        continue
        ;;
    esac
    keyed_arguments+=("$argument")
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
        echo "archive $(sha256sum <"$archive" | cut -d' ' -f1)"
        # A compiler's first line of --version without the name it was
        # called by (cc and gcc are one compiler), and its target.
        for compiler in "${compilers[@]}"; do
            echo "compiler $("$compiler" --version | head -1 | cut -d' ' -f2-) $("$compiler" -dumpmachine)"
        done
        [ -z "$toolchain" ] || echo "toolchain $(sha256sum <"$toolchain" | cut -d' ' -f1)"
        echo "flags CFLAGS=${CFLAGS:-} CXXFLAGS=${CXXFLAGS:-} LDFLAGS=${LDFLAGS:-}"
        echo "cmake $(cmake --version | head -1)"
        echo "arguments ${keyed_arguments[*]}"
        echo "script $(sha256sum <"$script" | cut -d' ' -f1)"
    } | sha256sum | cut -c1-24
)"
name="$(basename "$archive" .tar.xz)"
if $key_only; then
    echo "$name-$key"
    exit 0
fi
mkdir -p "$folder" "$cache"
folder="$(realpath "$folder")"
kept="$cache/$name-$key"

# Takes on descriptor 9 the lock of the kept build $1, once the file locked
# is still the one of that name (a removal deletes it while holding it).
lock() {
    while true; do
        exec 9>>"$1.lock"
        flock 9
        [ "$(stat -c %i "$1.lock" 2>/dev/null)" != "$(stat -L -c %i /proc/self/fd/9)" ] || return 0
        exec 9>&-
    done
}

# One clone builds a key at a time; the others wait and take its build.
lock "$kept"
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
touch "$kept/used"
rm -rf "$folder/prefix"
ln -s "$kept/prefix" "$folder/prefix"
exec 9>&-

# The kept builds, newest use first: a build's time is its stamp's, or its
# folder's when no run has stamped it.
oldest=$(($(date +%s) - keep_days * 86400))
removed=0
count=0
previous=
while read -r used other_name other; do
    if [ "$other_name" != "$previous" ]; then
        previous="$other_name"
        count=0
    fi
    count=$((count + 1))
    if [ "$other" != "$kept" ] && { [ "$used" -lt "$oldest" ] || [ "$count" -gt "$keep_per_archive" ]; }; then
        # A build that another run is making or linking stays.
        exec 9>>"$other.lock"
        if flock -n 9; then
            rm -rf "$other" "$other.lock"
            removed=$((removed + 1))
        fi
        exec 9>&-
    fi
done < <(
    for other in "$cache"/*-????????????????????????; do
        [ -d "$other" ] || continue
        stamp="$other/used"
        [ -e "$stamp" ] || stamp="$other"
        name="${other##*/}"
        echo "$(stat -c %Y "$stamp") ${name%-*} $other"
    done | sort -k2,2 -k1,1nr
)
[ "$removed" -eq 0 ] ||
    echo "Removed $removed kept SFML builds that no run had used for $keep_days days or that were beyond the newest $keep_per_archive of their archive"
