#!/usr/bin/env bash
# Makes a release of the commit the work tree is at, in dist/<version>/:
#   veltrisa-<version>.tar.gz               the source (scripts/source-archive.sh)
#   veltrisa_<version>_amd64.deb            the Debian package
#   veltrisa-<version>-windows-x64.zip      the Windows zip
#   veltrisa-<version>-web.zip              the web zip
#   SHA256SUMS                              the sums of those four
#   RELEASE.md                              what the release is and holds
# Each package is built by its usual command from the source archive,
# unpacked in a folder of its own under build-release/, never from the work
# tree; every build takes the commit's time as its release time, so that
# the same commit gives the same bytes on any machine, in any folder, at any
# time. Installs what it needs first. Refuses a work tree with changes.
#
# The Windows zip needs SFML 2.6.2's source, as scripts/windows-zip.sh does:
# VELTRISA_SFML_SOURCES names a folder holding sfml-2.6.2.tar.xz. Without it
# the release leaves the zip out and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

if [ -n "$(git status --porcelain)" ]; then
    echo "release.sh: the work tree has changes; commit or remove them first:" >&2
    git status --short >&2
    exit 1
fi

scripts/install-packages.sh cmake make g++ libsfml-dev dpkg-dev file gzip tar coreutils

version="$(sed -n 's/^project(Veltrisa VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt)"
day="$(sed -n 's/^set(VELTRISA_RELEASE_DAY \([0-9-]*\))$/\1/p' CMakeLists.txt)"
commit="$(git rev-parse HEAD)"
# The one release time, handed to every build.
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct HEAD)"
export SOURCE_DATE_EPOCH
# Zip entries keep local time; archives and permissions must not depend on
# who builds where.
export TZ=UTC LC_ALL=C
umask 022

dist="dist/$version"
work="$root/build-release"
rm -rf "$dist" "$work"
mkdir -p "$dist" "$work"
started=$SECONDS

fail() {
    echo "release.sh: $1 failed; its log:" >&2
    tail -n 40 "$2" >&2
    exit 1
}

source_archive="$(scripts/source-archive.sh "$dist")"
echo "source archive: $source_archive"
# A fresh copy of the source for one build: build-release/<name>/veltrisa-<version>.
unpack() {
    mkdir -p "$work/$1"
    tar -xzf "$source_archive" -C "$work/$1"
    echo "$work/$1/veltrisa-$version"
}

# The Debian package, as docs/building.md makes it.
deb_source="$(unpack deb)"
(
    cd "$deb_source"
    cmake --preset play
    nice cmake --build --preset play -j"$(nproc)"
    cpack --config build/CPackConfig.cmake -G DEB -B build/package
) >"$work/deb.log" 2>&1 || fail "the Debian package" "$work/deb.log"
cp "$deb_source/build/package/veltrisa_${version}_amd64.deb" "$dist/"
echo "Debian package: $((SECONDS - started)) s"

artifacts=("veltrisa-$version.tar.gz" "veltrisa_${version}_amd64.deb")
if [ -n "${VELTRISA_SFML_SOURCES:-}" ] && [ -f "$VELTRISA_SFML_SOURCES/sfml-2.6.2.tar.xz" ]; then
    # The build runs in another folder.
    VELTRISA_SFML_SOURCES="$(cd "$VELTRISA_SFML_SOURCES" && pwd)"
    export VELTRISA_SFML_SOURCES
    windows_source="$(unpack windows)"
    (cd "$windows_source" && scripts/windows-zip.sh) >"$work/windows.log" 2>&1 ||
        fail "the Windows zip" "$work/windows.log"
    cp "$windows_source/build-windows/veltrisa-$version-windows-x64.zip" "$dist/"
    artifacts+=("veltrisa-$version-windows-x64.zip")
    echo "Windows zip: $((SECONDS - started)) s"
else
    echo "release.sh: skipping the Windows zip: set VELTRISA_SFML_SOURCES to a folder holding sfml-2.6.2.tar.xz"
fi

web_source="$(unpack web)"
(cd "$web_source" && scripts/web.sh --build) >"$work/web.log" 2>&1 || fail "the web zip" "$work/web.log"
cp "$web_source/build-web/veltrisa-$version-web.zip" "$dist/"
artifacts+=("veltrisa-$version-web.zip")
echo "web zip: $((SECONDS - started)) s"

(cd "$dist" && sha256sum "${artifacts[@]}" >SHA256SUMS)

# The changelog's entry for this version: the Debian changelog the package
# build made, from its first line to the first signature line.
entry="$(sed -n '1,/^ -- /p' "$deb_source/build/packaging/changelog")"
{
    echo "# Veltrisa $version"
    echo
    echo "Released $day, from commit $commit."
    echo
    echo "## Changes"
    echo
    echo '```'
    echo "$entry"
    echo '```'
    echo
    echo "## Files"
    echo
    echo "| File | What it is |"
    echo "|---|---|"
    for artifact in "${artifacts[@]}"; do
        case "$artifact" in
            *.tar.gz) what="The source: build it as its README says; it needs no git." ;;
            *.deb) what="Debian 12 on 64-bit PCs (it depends on Debian 12's SFML 2.5): \`sudo apt install ./$artifact\`." ;;
            *-windows-x64.zip) what="64-bit Windows: unpack it and double-click veltrisa.exe." ;;
            *-web.zip) what="Web browsers with WebGL 2: serve its files from any web server and open index.html." ;;
        esac
        echo "| \`$artifact\` | $what |"
    done
    echo
    echo "## Checking the files"
    echo
    echo "SHA256SUMS holds each file's SHA-256 sum. In the folder holding the files:"
    echo
    echo "    sha256sum -c SHA256SUMS"
    echo
    echo "Every file rebuilds to the same bytes: \`scripts/release.sh\` run at this"
    echo "commit makes the same SHA256SUMS on any Debian 12 machine."
} >"$dist/RELEASE.md"

echo "Release $version in $dist ($((SECONDS - started)) s):"
cat "$dist/SHA256SUMS"
