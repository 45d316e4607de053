#!/usr/bin/env bash
# scripts/tidy.sh's memory of clean reads, on a one-file clone: a clean
# read in one clone holds in a second clone at another path, and a change
# the compiler's output alone would not show (an #include of a header
# already included, an unused #define) has the file read again, so that a
# planted duplicate include is found.
#   check-tidy-cache.sh GAME_SOURCE_DIR WORK_DIR
set -u
source_dir="$1"
work="$2"
status=0
rm -rf "$work"
mkdir -p "$work/one/scripts" "$work/one/src" "$work/one/build"
cp "$source_dir/scripts/tidy.sh" "$source_dir/scripts/install-packages.sh" "$work/one/scripts/"
cp "$source_dir/.clang-tidy" "$work/one/"
printf '#ifndef TWICE_H\n#define TWICE_H\nint twice(int value);\n#endif\n' >"$work/one/src/twice.h"
printf '#include "twice.h"\n\nint twice(int value) { return value * 2; }\n' >"$work/one/src/twice.cpp"

commands() {  # clone: its build/compile_commands.json, laid out as CMake writes it
    printf '[\n{\n  "directory": "%s/build",\n  "command": "%s -I%s/src -std=c++17 -o twice.o -c %s/src/twice.cpp",\n  "file": "%s/src/twice.cpp"\n}\n]\n' \
        "$1" "$(command -v c++)" "$1" "$1" "$1" >"$1/build/compile_commands.json"
}
commands "$work/one"
cp -r "$work/one" "$work/two"
commands "$work/two"

tidy() {  # clone expected(clean|found) read(0|1) what
    local output
    output="$(VELTRISA_CACHE="$work/cache" "$1/scripts/tidy.sh" build 2>&1)"
    case "$2" in
    clean) grep -q "^tidy: no findings in src/ (1 files; $3 read" <<<"$output" ||
        { echo "FAIL: $4: expected a clean run with $3 read:"; echo "$output"; status=1; } ;;
    found) grep -q "readability-duplicate-include" <<<"$output" ||
        { echo "FAIL: $4: expected readability-duplicate-include:"; echo "$output"; status=1; } ;;
    esac
}
tidy "$work/one" clean 1 "the first read"
tidy "$work/two" clean 0 "a second clone at another path"
sed -i '1a #define TWICE_FACTOR 2' "$work/one/src/twice.cpp"
tidy "$work/one" clean 1 "an unused #define added"
sed -i '1a #include "twice.h"' "$work/one/src/twice.cpp"
tidy "$work/one" found 1 "a duplicate #include planted"
[ $status -ne 0 ] || echo "a clean read holds in another clone; an added #define or #include is read again, and a duplicate include found"
exit $status
