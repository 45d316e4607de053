#!/usr/bin/env bash
# Builds the Debian package twice and checks that the two are the same byte
# for byte: each from a copy of the source tree in a folder of its own,
# configured with the given build's settings (the same SFML among them) and
# compiled anew, for real: the compiler cache is off, so a compile that
# gives other bytes each time is caught. The second is configured, built
# and packed under another umask, time zone and locale, and with compilers
# and flags exported that would change its bytes (scripts/elsewhere.sh).
# Both are built as a release builds them, without the compilers and flags
# of the shell (scripts/without-build-flags.sh): the same bytes show that
# none reaches the build. Both are given the build's release time as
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
export CCACHE_DISABLE=1
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
elsewhere="$source_dir/scripts/elsewhere.sh"
plain="$source_dir/scripts/without-build-flags.sh"
started=$SECONDS
# Each copy leaves out git and every build folder (any folder holding a
# CMakeCache.txt, the given one among them), and lies at another path.
build_and_pack() {  # first|second RUNNER CMAKE_ARGUMENT...
    local which="$1" run="$2"
    local copy="$work_dir/$which-copy"
    shift 2
    mkdir -p "$copy/source"
    tar -C "$source_dir" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy/source" -xf -
    $run "$plain" cmake -S "$copy/source" -B "$copy/build" -DVELTRISA_BUILD_TESTS=OFF -DVELTRISA_BUILD_BENCHMARKS=OFF "$@" \
        >"$copy/configure.log" 2>&1 || { cat "$copy/configure.log" >&2; fail "the $which copy does not configure"; }
    # Built against another SFML, the copy would be another game.
    [ "$(sfml_of "$build_dir")" = "$(sfml_of "$copy/build")" ] ||
        fail "the $which copy took $(sfml_of "$copy/build"), the build $(sfml_of "$build_dir")"
    grep -- '-- Building against SFML' "$copy/configure.log"
    $run "$plain" cmake --build "$copy/build" --target veltrisa -j2 >"$copy/build.log" 2>&1 ||
        { cat "$copy/build.log" >&2; fail "the $which copy does not build"; }
    $run "$plain" cpack --config "$copy/build/CPackConfig.cmake" -G DEB -B "$work_dir/$which" >"$work_dir/$which.log" 2>&1 ||
        { cat "$work_dir/$which.log" >&2; fail "cpack could not build the package from the $which copy"; }
}
sfml_of() { grep '^SFML_DIR:' "$1/CMakeCache.txt"; }
build_and_pack first "" "$@"
build_and_pack second "$elsewhere" "$@"
echo "two builds and their packages: $((SECONDS - started)) s"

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
