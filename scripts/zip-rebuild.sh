#!/usr/bin/env bash
# Checks that a zip the test command built rebuilds to the same bytes: makes
# the source archive of HEAD, unpacks it in a folder of its own and builds
# the zip there by its usual command, all under another umask, time zone,
# locale and git line-ending setting and with compilers and flags exported
# that the zip's build must not take (scripts/elsewhere.sh), and with the
# compiler cache off, so that every object is compiled again; then compares
# the two zips byte for byte, and names the entries that differ when they
# do. The Windows zip is built against the SFML already built for the first
# one (it is not the game's source, and takes minutes: scripts/build-sfml.sh
# finds it kept under the same key); the game itself is compiled in full.
#   scripts/zip-rebuild.sh windows ZIP [extra CMake options the first build had]
#   scripts/zip-rebuild.sh web ZIP
# A work tree with changes is not what the source archive holds: the check
# then says in one line that it is skipped, adds that line to the file
# VELTRISA_SKIPPED names (the test command's skips), and compares nothing.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 windows|web ZIP [CMAKE-OPTION...]" >&2; exit 2; }
kind="$1"
built="$(realpath "$2")"
shift 2
cd "$(dirname "$0")/.."
root="$PWD"
started=$SECONDS

case "$kind" in
    windows) command=(scripts/windows-zip.sh "$@") output=build-windows ;;
    web) command=(scripts/web.sh --build) output=build-web ;;
    *) echo "zip-rebuild.sh: no zip called '$kind'" >&2; exit 2 ;;
esac
if [ -n "$(git status --porcelain)" ]; then
    echo "zip rebuild skipped: the work tree has changes that the source archive would not hold; commit or stash them" |
        tee -a "${VELTRISA_SKIPPED:-/dev/null}"
    exit 0
fi
# unzip and zipinfo name the entries where two zips part.
scripts/install-packages.sh unzip

work="$(mktemp -d "${TMPDIR:-/tmp}/veltrisa-zip-rebuild.XXXXXX")"
trap 'rm -rf "$work"' EXIT
archive="$(scripts/elsewhere.sh scripts/source-archive.sh "$work")"
tar -xzf "$archive" -C "$work"
source="$work/$(basename "$archive" .tar.gz)"

if [ -n "${VELTRISA_SFML_SOURCES:-}" ]; then
    VELTRISA_SFML_SOURCES="$(realpath "$VELTRISA_SFML_SOURCES")"
    export VELTRISA_SFML_SOURCES
fi

(cd "$source" && CCACHE_DISABLE=1 nice "$root/scripts/elsewhere.sh" "${command[@]}") >"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log" >&2; echo "zip rebuild: the $kind zip does not build from the source archive" >&2; exit 1; }
rebuilt="$(ls "$source/$output"/veltrisa-*-"$kind"*.zip)"

if cmp "$built" "$rebuilt"; then
    echo "zip rebuild: $(basename "$built"), $(stat -c %s "$built") bytes, the same rebuilt from the source archive elsewhere ($((SECONDS - started)) s)"
    exit 0
fi
# Each entry's name, time, modes and sizes, then its CRC, for both, and
# where they part.
entries() {
    zipinfo -T -l "$1" | sed '1d;$d'
    unzip -v "$1" | sed '1,3d' | head -n -2
}
diff <(entries "$built") <(entries "$rebuilt") || true
echo "zip rebuild: $(basename "$built") differs rebuilt from the source archive elsewhere (the first lines above are the leg's)" >&2
exit 1
