#!/usr/bin/env bash
# A leg of the test command that does not run is never counted as passed:
#  - scripts/leg-archive.sh takes SFML's and CMake's releases, as their
#    own archives and as cut-down copies name their top folders, and stops
#    in one line on a file that is not the release (small stand-in
#    archives, each wrong in one way);
#  - the leg scripts stop on such a file in that line, and without their
#    archive say in one line that they are skipped and how to switch them
#    on, adding it to the file VELTRISA_SKIPPED names;
#  - a zip rebuild in a work tree with changes says it is skipped too;
#  - scripts/test.sh's table says "skipped" on such a leg's line, with the
#    reason, and FAILED for a wrong archive; skips alone end the run with 0.
# Usage: check-leg-skips.sh SOURCE_DIR
set -uo pipefail
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    printf 'FAIL: %s\n' "$*"
    failed=1
}

stand_in() {  # stand_in NAME TOP FILE=CONTENT...: NAME.tar.xz, with those files under TOP
    local name="$1" top="$2" entry
    shift 2
    rm -rf "$work/tree" && mkdir -p "$work/tree/$top"
    for entry in "$@"; do
        mkdir -p "$(dirname "$work/tree/$top/${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >"$work/tree/$top/${entry%%=*}"
    done
    tar -cJf "$work/$name.tar.xz" -C "$work/tree" "$top"
}
stand_in sfml3 SFML-3.0.2 "CMakeLists.txt=project(SFML VERSION 3.0.2)" include/SFML/Graphics.hpp=
stand_in sfml2 sfml-2.6.2 "CMakeLists.txt=project(SFML)
set(VERSION_MAJOR 2)
set(VERSION_MINOR 6)
set(VERSION_PATCH 2)" include/SFML/Graphics.hpp=
stand_in cmake cmake-3.22.1-linux-x86_64 bin/cmake= bin/ctest= share/cmake-3.22/Modules/CMakeSystem.cmake.in=
stand_in sfml3-says-3.0.1 sfml-3.0.2 "CMakeLists.txt=project(SFML VERSION 3.0.1)" include/SFML/Graphics.hpp=
stand_in sfml3-no-headers sfml-3.0.2 "CMakeLists.txt=project(SFML VERSION 3.0.2)" readme.md=
echo "not an archive" >"$work/text.tar.xz"

# release|file|status|what it says
cases=(
    "sfml-3.0.2|sfml3|0|"
    "sfml-2.6.2|sfml2|0|"
    "cmake-3.22.1|cmake|0|"
    "sfml-3.0.2|sfml2|1|is not SFML 3.0.2's source release: its top folder is 'sfml-2.6.2', not SFML-3.0.2"
    "sfml-3.0.2|sfml3-says-3.0.1|1|is not SFML 3.0.2's source release: its CMakeLists.txt gives version '3.0.1'"
    "sfml-3.0.2|sfml3-no-headers|1|is not SFML 3.0.2's source release: it has no CMakeLists.txt and include/SFML/Graphics.hpp"
    "sfml-2.6.2|text|1|is not SFML 2.6.2's source release: tar cannot list it"
    "cmake-3.22.1|sfml3|1|is not CMake 3.22.1's binary release for Linux x86_64: its top folder is 'SFML-3.0.2', not cmake-3.22.1-linux-x86_64"
)
for case in "${cases[@]}"; do
    IFS='|' read -r release file expected_status expected <<<"$case"
    archive="$work/$file.tar.xz"
    said="$("$source/scripts/leg-archive.sh" check "$release" "$archive" 2>&1)"
    status=$?
    [ -z "$expected" ] || expected="$archive $expected"
    if [ "$status" -ne "$expected_status" ] || [ "$said" != "$expected" ]; then
        fail "$release, given $file: status $status, said '$said'; expected status $expected_status and '$expected'"
    else
        echo "ok: $release, given $file: status $status${said:+, $said}"
    fi
done

# The leg scripts: a wrong file stops each, before it installs or builds
# anything; no archive skips each, saying how to switch it on.
mkdir -p "$work/wrong" "$work/none"
cp "$work/sfml2.tar.xz" "$work/wrong/sfml-3.0.2.tar.xz"
cp "$work/sfml3.tar.xz" "$work/wrong/sfml-2.6.2.tar.xz"
# leg|command|what a wrong file makes it say|what its skip line names
legs=(
    "sfml3|scripts/test-sfml3.sh shared|is not SFML 3.0.2's source release|sfml-3.0.2.tar.xz, SFML 3.0.2's source release: get it from https://github.com/SFML/SFML/releases/tag/3.0.2"
    "windows|scripts/windows-test.sh .|is not SFML 2.6.2's source release|sfml-2.6.2.tar.xz, SFML 2.6.2's source release: get it from https://github.com/SFML/SFML/releases/tag/2.6.2"
    "oldest|scripts/test-oldest.sh|is not CMake 3.22.1's binary release|cmake-3.22.1-linux-x86_64.tar.gz from https://github.com/Kitware/CMake/releases/tag/v3.22.1"
)
for leg in "${legs[@]}"; do
    IFS='|' read -r name command wrong named <<<"$leg"
    said="$(cd "$source" && VELTRISA_SFML_SOURCES="$work/wrong" VELTRISA_OLDEST_CMAKE="$work/wrong/sfml-3.0.2.tar.xz" \
        VELTRISA_SKIPPED="$work/skipped" $command 2>&1)"
    status=$?
    if [ "$status" -eq 0 ] || [ "$(wc -l <<<"$said")" -ne 1 ] || [[ "$said" != *"$wrong"* ]]; then
        fail "$name, given a wrong file: status $status, said:"$'\n'"$said"
    else
        echo "ok: $name, given a wrong file, stops: $said"
    fi
    : >"$work/skipped"
    said="$(cd "$source" && VELTRISA_SFML_SOURCES="$work/none" VELTRISA_OLDEST_CMAKE="$work/none/cmake.tar.gz" \
        VELTRISA_SKIPPED="$work/skipped" $command 2>&1)"
    status=$?
    if [ "$status" -ne 0 ] || [ "$said" != "$(cat "$work/skipped")" ] || [[ "$said" != *"leg skipped: "*"$named"* ]]; then
        fail "$name, given no archive: status $status, said '$said', noted '$(cat "$work/skipped")'"
    else
        echo "ok: $name, given no archive, is skipped and says how to switch it on"
    fi
done

# A zip rebuild in a work tree with changes compares nothing and says so.
mkdir -p "$work/clone/scripts"
cp "$source/scripts/zip-rebuild.sh" "$work/clone/scripts/"
git -C "$work/clone" init -q && touch "$work/clone/changed" "$work/built.zip"
: >"$work/skipped"
said="$(VELTRISA_SKIPPED="$work/skipped" "$work/clone/scripts/zip-rebuild.sh" windows "$work/built.zip" 2>&1)"
status=$?
if [ "$status" -ne 0 ] || [ "$said" != "$(cat "$work/skipped")" ] || [[ "$said" != "zip rebuild skipped: "* ]]; then
    fail "a zip rebuild in a changed work tree: status $status, said '$said', noted '$(cat "$work/skipped")'"
else
    echo "ok: a zip rebuild in a changed work tree is skipped: $said"
fi

# The table of scripts/test.sh. It starts by making sure of ccache, which
# this machine may not have: the check then says so instead.
if ! command -v ccache >/dev/null; then
    echo "the test command's table not checked: ccache, which it installs first, is not here"
    exit $failed
fi
table() {  # the closing table's line for leg $1 in output $2
    sed -n "/^leg  *result/,\$ { /^$1 /p }" <<<"$2"
}
said="$(cd "$source" && VELTRISA_FUZZ_SECONDS=0 VELTRISA_SFML_SOURCES="$work/none" VELTRISA_OLDEST_CMAKE='' \
    scripts/test.sh fuzz oldest 2>&1)"
status=$?
fuzz="$(table fuzz "$said")" oldest="$(table oldest "$said")"
if [ "$status" -ne 0 ] || [[ "$fuzz" != "fuzz "*" skipped "*": fuzz leg skipped: VELTRISA_FUZZ_SECONDS is 0"* ]] ||
    [[ "$oldest" != "oldest "*" skipped "*": oldest toolchain leg skipped: set VELTRISA_OLDEST_CMAKE to "* ]]; then
    fail "skipped legs: status $status, table:"$'\n'"$fuzz"$'\n'"$oldest"
else
    echo "ok: skipped legs are 'skipped' in the table, with their reasons, and the run ends with 0"
fi
said="$(cd "$source" && VELTRISA_OLDEST_CMAKE="$work/wrong/sfml-3.0.2.tar.xz" scripts/test.sh oldest 2>&1)"
status=$?
oldest="$(table oldest "$said")"
if [ "$status" -eq 0 ] || [[ "$oldest" != "oldest "*" FAILED "* ]]; then
    fail "a wrong archive: status $status, table: $oldest"
else
    echo "ok: a wrong archive fails its leg and the run"
fi
exit $failed
