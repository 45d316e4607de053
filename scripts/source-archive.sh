#!/usr/bin/env bash
# Makes the source archive of the commit the work tree is at (HEAD):
# OUT_DIR/veltrisa-<version>.tar.gz, one top folder veltrisa-<version>/
# holding every file git has at that commit and one more, release-time: the
# commit's time in seconds since 1970, which a build without git takes as
# its release time (cmake/ReleaseTime.cmake). Nothing else is in it, so a
# build from it shows whether git holds all that the build needs.
#
# The same commit always gives the same bytes, whoever makes it: each file
# is git's own bytes, never converted by anyone's line-ending settings or
# attributes (core.autocrlf, core.eol, filters), the files in name order,
# each with the commit's time, owner and group 0 with no names, fixed modes
# whatever the umask, and gzip without a file name or time. Prints the
# archive's path.
#   scripts/source-archive.sh OUT_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUT_DIR" >&2; exit 2; }
mkdir -p "$1"
out_dir="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."

facts="$(cmake -DSOURCE_DIR="$PWD" -P scripts/release-facts.cmake)" || exit 1
version="${facts%% *}"
epoch="$(git -c log.showSignature=false log -1 --format=%ct HEAD)"
top="veltrisa-$version"

staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
umask 022
mkdir "$staging/$top"
# Each blob as git holds it: `git archive` would write it as checked out,
# through the user's settings.
folder=
git ls-tree -r -z HEAD | while IFS=$'\t' read -r -d '' meta path; do
    read -r mode type object <<<"$meta"
    [ "$type" = blob ] || { echo "source-archive.sh: $path is a $type, not a file" >&2; exit 1; }
    file="$staging/$top/$path"
    # The files come folder by folder.
    if [ "${file%/*}" != "$folder" ]; then
        folder="${file%/*}"
        mkdir -p "$folder"
    fi
    if [ "$mode" = 120000 ]; then
        ln -s "$(git cat-file blob "$object")" "$file"
    else
        git cat-file blob "$object" >"$file"
        [ "$mode" != 100755 ] || chmod +x "$file"
    fi
done
echo "$epoch" >"$staging/$top/release-time"

archive="$out_dir/$top.tar.gz"
LC_ALL=C tar -C "$staging" --sort=name --format=gnu --mtime="@$epoch" \
    --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w -cf - "$top" |
    gzip -9n >"$archive.part"
mv "$archive.part" "$archive"
echo "$archive"
