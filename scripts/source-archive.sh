#!/usr/bin/env bash
# Makes the source archive of the commit the work tree is at (HEAD):
# OUT_DIR/veltrisa-<version>.tar.gz, one top folder veltrisa-<version>/
# holding every file git has at that commit and one more, release-time: the
# commit's time in seconds since 1970, which a build without git takes as
# its release time (cmake/ReleaseDay.cmake). Nothing else is in it, so a
# build from it shows whether git holds all that the build needs.
#
# The same commit always gives the same bytes: the files in name order,
# each with the commit's time, owner and group 0 with no names, fixed
# modes, and gzip without a file name or time. Prints the archive's path.
#   scripts/source-archive.sh OUT_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT_DIR" >&2; exit 2; }
mkdir -p "$1"
out_dir="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."

version="$(sed -n 's/^project(Veltrisa VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt)"
[ -n "$version" ] || { echo "source-archive.sh: no version in CMakeLists.txt's project()" >&2; exit 1; }
epoch="$(git log -1 --format=%ct HEAD)"
top="veltrisa-$version"

staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
umask 022
mkdir "$staging/$top"
git archive --format=tar HEAD | tar -x -C "$staging/$top"
echo "$epoch" >"$staging/$top/release-time"

archive="$out_dir/$top.tar.gz"
LC_ALL=C tar -C "$staging" --sort=name --format=gnu --mtime="@$epoch" \
    --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w -cf - "$top" |
    gzip -9n >"$archive.part"
mv "$archive.part" "$archive"
echo "$archive"
