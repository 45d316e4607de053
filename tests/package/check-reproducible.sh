#!/usr/bin/env bash
# Builds the Debian package twice and checks that the two are the same byte
# for byte: once from the given build, once from a copy of the source tree
# in another folder, configured with the same settings (the same SFML among
# them) and built anew, all under another umask, time zone and locale
# (scripts/elsewhere.sh). The copy is given the build's release time as
# SOURCE_DATE_EPOCH (a copy has no git to take it from).
# Usage: check-reproducible.sh BUILD_DIR SOURCE_DIR WORK_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
build_dir="$1"
source_dir="$2"
work_dir="$3"
shift 3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

SOURCE_DATE_EPOCH="$(sed -n 's/^set(CPACK_VELTRISA_RELEASE_EPOCH "\([0-9]*\)")$/\1/p' "$build_dir/CPackConfig.cmake")"
[ -n "$SOURCE_DATE_EPOCH" ] || fail "$build_dir/CPackConfig.cmake names no release time"
export SOURCE_DATE_EPOCH
echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

rm -rf "$work_dir"
# The copy's build folder lies where the build's lies from its source
# (build-test inside it, say), so that a compiler cache that writes paths
# relative to the build folder (ccache's base_dir) writes the same ones;
# every absolute folder still differs.
copy="$work_dir/tree/source"
copy_build="$(realpath -m "$copy/$(realpath --relative-to="$source_dir" "$build_dir")")"
[[ "$copy_build" == "$work_dir"/* ]] || copy_build="$work_dir/build"
mkdir -p "$copy"
elsewhere="$source_dir/scripts/elsewhere.sh"
# pack BUILD OUTPUT [RUNNER]
pack() {
    ${3:-} cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" >"$2.log" 2>&1 ||
        { cat "$2.log" >&2; fail "cpack could not build the package from $1"; }
}
started=$SECONDS
pack "$build_dir" "$work_dir/first"

# The copy leaves out git and every build folder (any folder holding a
# CMakeCache.txt, this one among them).
tar -C "$source_dir" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
"$elsewhere" cmake -S "$copy" -B "$copy_build" -DVELTRISA_BUILD_TESTS=OFF -DVELTRISA_BUILD_BENCHMARKS=OFF "$@" \
    >"$work_dir/configure.log" 2>&1 || { cat "$work_dir/configure.log" >&2; fail "the copy does not configure"; }
# Built against another SFML, the copy would be another game.
sfml_of() { grep '^SFML_DIR:' "$1/CMakeCache.txt"; }
[ "$(sfml_of "$build_dir")" = "$(sfml_of "$copy_build")" ] ||
    fail "the copy took $(sfml_of "$copy_build"), the build $(sfml_of "$build_dir")"
grep -- '-- Building against SFML' "$work_dir/configure.log"
# Every object compiled anew, even through a compiler cache (which still
# stores what it compiles): a compile that gives other bytes must show.
CCACHE_RECACHE=1 "$elsewhere" cmake --build "$copy_build" --target veltrisa -j2 >"$work_dir/build.log" 2>&1 ||
    { cat "$work_dir/build.log" >&2; fail "the copy does not build"; }
pack "$copy_build" "$work_dir/second" "$elsewhere"
echo "second build and both packages: $((SECONDS - started)) s"

first=("$work_dir"/first/veltrisa_*.deb)
second=("$work_dir"/second/veltrisa_*.deb)
[ -f "${first[0]}" ] && [ -f "${second[0]}" ] || fail "a package is missing"
if cmp "${first[0]}" "${second[0]}"; then
    echo "Both packages are $(stat -c %s "${first[0]}") bytes and identical: $(sha256sum <"${first[0]}" | cut -c1-16)"
    exit 0
fi

# Say where they differ: the archive members, then the files in them.
for which in first second; do
    deb=("$work_dir/$which"/veltrisa_*.deb)
    mkdir -p "$work_dir/$which/unpacked"
    (cd "$work_dir/$which/unpacked" && ar x "${deb[0]}" && ar tv "${deb[0]}" >members.txt)
    dpkg-deb -R "${deb[0]}" "$work_dir/$which/files"
    dpkg-deb -c "${deb[0]}" >"$work_dir/$which/listing.txt"
done
diff "$work_dir/first/unpacked/members.txt" "$work_dir/second/unpacked/members.txt" || true
diff "$work_dir/first/listing.txt" "$work_dir/second/listing.txt" || true
diff -r "$work_dir/first/files" "$work_dir/second/files" || true
fail "the two packages differ"
