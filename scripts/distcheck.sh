#!/usr/bin/env bash
# Checks the source archive of the commit the work tree is at (HEAD), as a
# distribution takes it: made twice, the second time under another umask,
# time zone, locale and git line-ending setting (scripts/elsewhere.sh), the
# two are the same bytes; it holds exactly the files git has at that
# commit, and release-time; unpacked in a folder outside the work tree,
# with no git, it configures with the test preset, builds, and passes
# there every test that reads the source tree (the distcheck test preset).
# A file the build needs that git does not have fails here, though the
# work tree builds. Compiles come from ccache where it is the launcher: its
# base folder is the unpacked archive, so the work tree's entries hit. Work
# tree changes that are not committed are not in the archive.
#   scripts/distcheck.sh
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "distcheck: $*" >&2
    exit 1
}

work="$(mktemp -d "${TMPDIR:-/tmp}/veltrisa-distcheck.XXXXXX")"
trap 'rm -rf "$work"' EXIT

first="$(scripts/source-archive.sh "$work/first")"
second="$(scripts/elsewhere.sh scripts/source-archive.sh "$work/second")"
cmp "$first" "$second" || fail "two archives of one commit differ, the second made elsewhere"
echo "source archive: $(basename "$first"), $(stat -c %s "$first") bytes, the same made twice, the second elsewhere"

top="$(basename "$first" .tar.gz)"
diff -u <({ git ls-tree -r --name-only HEAD; echo release-time; } | LC_ALL=C sort) \
    <(tar -tzf "$first" | grep -v '/$' | sed "s|^$top/||" | LC_ALL=C sort) ||
    fail "the archive's files (+) are not git's and release-time (-)"

tar -xzf "$first" -C "$work"
source="$work/$top"
[ ! -e "$source/.git" ] || fail "the archive holds .git"
(
    cd "$source"
    export CCACHE_BASEDIR="$source"
    cmake --preset test >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; fail "the unpacked archive does not configure"; }
    cmake --build --preset test -j"$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -n 60 "$work/build.log" >&2; fail "the unpacked archive does not build"; }
    ctest --preset distcheck -j"$(nproc)" || fail "a test fails in the unpacked archive"
)
