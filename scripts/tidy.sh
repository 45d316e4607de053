#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's code in src/
# (its headers included) that a configured build compiles, with that build's
# compile commands (build-test by default). Prints every finding; fails if
# there is any.
#   scripts/tidy.sh [build folder] [file...]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-test}"
shift || true
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json; configure first, e.g. cmake --preset test" >&2
    exit 2
fi

scripts/install-packages.sh clang-tidy

# By default every file of src/ that the build compiles: each SFML version
# has its own port file, and only the one the build uses can be read.
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    while IFS= read -r file; do
        files+=("$file")
    done < <(sed -n 's|^ *"file": "'"$PWD"'/\(src/.*\.cpp\)",\{0,1\}$|\1|p' "$build/compile_commands.json" | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: $build/compile_commands.json names no file of src/" >&2
    exit 2
fi

# A browser build compiles with em++, whose own target, system root and
# defines clang-tidy needs to read the code as em++ does.
extra=()
if grep -q '^EMSCRIPTEN:' "$build/CMakeCache.txt" 2>/dev/null ||
    grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*em++$' "$build/CMakeCache.txt" 2>/dev/null; then
    skip_next=false
    for flag in $(NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" em++ --cflags); do
        if $skip_next; then
            skip_next=false
        elif [ "$flag" = -mllvm ]; then
            skip_next=true
        else
            extra+=("--extra-arg=$flag")
        fi
    done
fi

# One clang-tidy per file, as many at once as there are cores; a finding is
# an error, so any fails the run. Only the findings are shown, not clang's
# count of the warnings it hid in system headers.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" "${extra[@]}" --quiet --warnings-as-errors='*' >"$log" 2>&1 || status=$?
grep -v -E '^[0-9]+ (warning|error)s? (generated|treated as errors)\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "tidy: findings above (clang-tidy $(clang-tidy --version | grep -o 'version [0-9.]*'))" >&2
    exit 1
fi
echo "tidy: no findings in src/ (${#files[@]} files read; clang-tidy $(clang-tidy --version | grep -o 'version [0-9.]*'))"
