#!/usr/bin/env bash
# SFML's kept builds (scripts/build-sfml.sh): the name a build is kept
# under holds what makes the build and nothing of where its inputs lie, so
# a second clone, with its toolchain file at another path, takes the first
# one's build; and a run removes the builds no run has used for a month and
# those beyond the newest four of an archive, but never one another run
# holds. The compilers are the system's cc and c++; no SFML is built.
#   sfml-kept-builds.sh GAME_SOURCE_DIR WORK_DIR
set -u
build_sfml="$1/scripts/build-sfml.sh"
work="$2"
status=0
rm -rf "$work"
mkdir -p "$work/one" "$work/two" "$work/other"
fail() { echo "FAIL: $*"; status=1; }

echo "not a real archive" >"$work/one/sfml-stand-in.tar.xz"
cp "$work/one/sfml-stand-in.tar.xz" "$work/two/"
echo "another archive" >"$work/other/sfml-stand-in.tar.xz"
printf 'set(CMAKE_C_COMPILER cc)\nset(CMAKE_CXX_COMPILER c++)\n' >"$work/one/toolchain.cmake"
cp "$work/one/toolchain.cmake" "$work/two/"
printf 'set(CMAKE_C_COMPILER cc)\nset(CMAKE_CXX_COMPILER c++)\nset(CMAKE_SYSTEM_NAME Windows)\n' \
    >"$work/other/toolchain.cmake"

key() {  # [VARIABLE=VALUE...] -- archive arguments...
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u CFLAGS -u CXXFLAGS -u LDFLAGS -u CC -u CXX ${variables[@]+"${variables[@]}"} "$build_sfml" --key "$@"
}
base="$(key -- "$work/one/sfml-stand-in.tar.xz" --toolchain "$work/one/toolchain.cmake" -DCMAKE_FIND_ROOT_PATH=@SOURCE@)"
case "$base" in
sfml-stand-in-[0-9a-f]*) ;;
*) fail "the kept name '$base' is not the archive's name and a key" ;;
esac

# what | environment | archive and arguments, from the work folder | same: the
# base's key, or another
cases=(
    "the toolchain file at another path|-|two/sfml-stand-in.tar.xz --toolchain two/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|same"
    "the toolchain file named by CMAKE_TOOLCHAIN_FILE|-|one/sfml-stand-in.tar.xz -DCMAKE_TOOLCHAIN_FILE=two/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|same"
    "another toolchain file's text|-|one/sfml-stand-in.tar.xz --toolchain other/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|another"
    "another archive's bytes|-|other/sfml-stand-in.tar.xz --toolchain one/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|another"
    "another argument|-|one/sfml-stand-in.tar.xz --toolchain one/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@ -DBUILD_SHARED_LIBS=OFF|another"
    "CFLAGS|CFLAGS=-O1|one/sfml-stand-in.tar.xz --toolchain one/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|another"
    "CXXFLAGS|CXXFLAGS=-O1|one/sfml-stand-in.tar.xz --toolchain one/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|another"
    "LDFLAGS|LDFLAGS=-s|one/sfml-stand-in.tar.xz --toolchain one/toolchain.cmake -DCMAKE_FIND_ROOT_PATH=@SOURCE@|another"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r what variable arguments expected <<<"$entry"
    variables=()
    [ "$variable" = - ] || variables=("$variable")
    read -ra arguments <<<"$arguments"
    got="$(cd "$work" && key ${variables[@]+"${variables[@]}"} -- "${arguments[@]}")"
    if [ "$expected" = same ] && [ "$got" != "$base" ]; then
        fail "$what: kept as $got, not as the first clone's $base"
    elif [ "$expected" = another ] && [ "$got" = "$base" ]; then
        fail "$what: kept as the same build, $base"
    fi
done

# A run's removals. Each kept build is NAME-KEY, used DAYS ago by its stamp
# (or, without one, by its folder's time); the run itself uses the first.
cache="$work/cache/sfml"
mkdir -p "$cache"
used="$(key -- "$work/one/sfml-stand-in.tar.xz")"
fake_key() { printf '%024x' "$1"; }
# name | days | stamped | stays
builds=(
    "$used|60|yes|stays"
    "sfml-stand-in-$(fake_key 1)|1|yes|stays"
    "sfml-stand-in-$(fake_key 2)|2|yes|stays"
    "sfml-stand-in-$(fake_key 3)|3|no|stays"
    "sfml-stand-in-$(fake_key 4)|4|yes|goes"
    "sfml-stand-in-$(fake_key 5)|5|yes|goes"
    "sfml-another-$(fake_key 6)|29|yes|stays"
    "sfml-another-$(fake_key 7)|31|yes|goes"
    "sfml-another-$(fake_key 8)|40|no|goes"
    "sfml-another-$(fake_key 9)|1|yes|stays"
    "sfml-another-$(fake_key 10)|90|yes|held"
)
for entry in "${builds[@]}"; do
    IFS='|' read -r name days stamped _ <<<"$entry"
    mkdir -p "$cache/$name/prefix"
    touch "$cache/$name/prefix/.complete"
    if [ "$stamped" = yes ]; then
        touch -d "-$days days" "$cache/$name/used" "$cache/$name"
    else
        touch -d "-$days days" "$cache/$name"
    fi
done
held="sfml-another-$(fake_key 10)"
exec 8>>"$cache/$held.lock"
flock 8
output="$(env -u CFLAGS -u CXXFLAGS -u LDFLAGS -u CC -u CXX VELTRISA_CACHE="$work/cache" \
    "$build_sfml" "$work/one/sfml-stand-in.tar.xz" "$work/clone" 2>&1)" || fail "the run with its build kept failed: $output"
exec 8>&-
grep -qF "already built" <<<"$output" || fail "the run built SFML again: $output"
[ "$(readlink "$work/clone/prefix")" = "$cache/$used/prefix" ] ||
    fail "clone/prefix links to '$(readlink "$work/clone/prefix")', not the kept build"
[ -z "$(find "$cache/$used/used" -mmin -5)" ] && fail "the run did not stamp the build it used"
for entry in "${builds[@]}"; do
    IFS='|' read -r name days stamped fate <<<"$entry"
    if [ "$fate" = goes ] && [ -e "$cache/$name" ]; then
        fail "$name, used $days days ago, is still kept"
    elif [ "$fate" != goes ] && [ ! -e "$cache/$name" ]; then
        fail "$name, used $days days ago ($fate), was removed"
    fi
done
[ $status -ne 0 ] ||
    echo "a build is kept under what makes it alone (${#cases[@]} cases); a run removes the builds unused for a month and those beyond four an archive"
exit $status
