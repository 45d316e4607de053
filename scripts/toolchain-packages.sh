#!/usr/bin/env bash
# Prints the Debian packages that built the given build folders, one a
# line, "package version architecture", sorted: those holding the tools
# each build's CMake found (compiler, archiver, linker, strip, resource
# compiler), the compiler's own programs and its C and C++
# libraries, Emscripten's clang, linker, optimiser and node, the SFML the
# game linked where a package holds it, and CMake, cpack, gzip and
# dpkg-shlibdeps, which pack. What another machine needs to make the same
# bytes.
#   scripts/toolchain-packages.sh BUILD_DIR...
set -euo pipefail

files=()

cached() { sed -n "s|^$1:[A-Z]*=||p" "$2/CMakeCache.txt"; }
# What CMake found for a language, which a toolchain file may have named.
found() { sed -n "s|^set($1 \"\(.*\)\")$|\1|p" "$2"/CMakeFiles/*/CMake*Compiler.cmake | head -n 1; }
# A file to name the package of, given by its path or as a program's name.
add() {
    local path="$1"
    [[ "$path" == /* ]] || path="$(command -v "$path" || true)"
    if [ -n "$path" ] && [ -e "$path" ]; then
        files+=("$path")
    fi
}
for build in "$@"; do
    [ -f "$build/CMakeCache.txt" ] || { echo "toolchain-packages.sh: $build holds no CMake build" >&2; exit 1; }
    for tool in CMAKE_AR CMAKE_RANLIB CMAKE_LINKER CMAKE_STRIP; do
        add "$(cached "$tool" "$build")"
    done
    compiler="$(found CMAKE_CXX_COMPILER "$build")"
    add "$compiler"
    add "$(found CMAKE_RC_COMPILER "$build")"
    case "$(basename "$compiler")" in
        em++*)
            for variable in LLVM_ROOT BINARYEN_ROOT; do
                root="$(em-config "$variable")"
                for program in "$root/clang" "$root/wasm-ld" "$root/bin/wasm-opt"; do
                    add "$program"
                done
            done
            node="$(em-config NODE_JS | tr -d "[]'" | cut -d, -f1)"
            add "$node"
            ;;
        *)
            for part in prog-name=cc1plus prog-name=ld file-name=libstdc++.a file-name=libc.a file-name=libmingw32.a; do
                add "$("$compiler" "-print-$part")"
            done
            ;;
    esac
    sfml="$(cached SFML_DIR "$build")"
    [ -z "$sfml" ] || add "$sfml/SFMLConfig.cmake"
done

for program in cmake cpack gzip dpkg-shlibdeps; do
    add "$program"
done

# "package[:arch]: path"; a file no package holds is left out (an SFML
# built from source: the release names its archive instead). Debian 12
# keeps some programs in its packages' lists under /bin, reached through
# /usr/bin.
owners() {
    local path
    for path in "$@"; do
        dpkg-query --search "$path" 2>/dev/null || dpkg-query --search "${path#/usr}" 2>/dev/null || true
    done
}
resolved=()
for file in "${files[@]}"; do
    resolved+=("$(realpath "$file")")
done
packages="$(owners "${resolved[@]}" | sed 's/: .*//; s/, /\n/g; s/:.*//' | sort -u)"
# shellcheck disable=SC2086
dpkg-query -W -f='${Package} ${Version} ${Architecture}\n' $packages | sort -u
