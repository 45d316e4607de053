#!/usr/bin/env bash
# Makes a release of the commit the work tree is at, in dist/<version>/:
#   veltrisa-<version>.tar.gz               the source (scripts/source-archive.sh)
#   veltrisa_<version>_<arch>.deb           the Debian package, for this system's architecture
#   veltrisa-<version>-windows-x64.zip      the Windows zip
#   veltrisa-<version>-web.zip              the web zip
#   SHA256SUMS                              the sums of those four
#   RELEASE.md                              the notes a downloader reads
# Each package is built by its usual command from the source archive,
# unpacked in a folder of its own under build-release/, never from the work
# tree; every build takes the commit's time as its release time, and none
# the compilers, flags or compiler cache of the caller's shell. RELEASE.md
# names the Debian packages that built them (scripts/toolchain-packages.sh):
# the same commit built with the same versions gives the same bytes. Installs
# what it needs first. Refuses a work tree with changes, and stops before it
# removes anything when the version or the day cannot be read.
#
# The Windows zip needs its SFML's source, as scripts/windows-zip.sh does:
# VELTRISA_SFML_SOURCES names a folder holding its archive. Without it
# the release leaves the zip out and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
. scripts/dependencies.sh

if [ -n "$(git status --porcelain)" ]; then
    echo "release.sh: the work tree has changes; commit or remove them first:" >&2
    git status --short >&2
    exit 1
fi

scripts/install-packages.sh cmake make g++ libsfml-dev dpkg-dev file gzip tar coreutils git

# The one release time, handed to every build: the commit's.
SOURCE_DATE_EPOCH="$(git -c log.showSignature=false log -1 --format=%ct HEAD)"
export SOURCE_DATE_EPOCH
# The version and the day, read once, as the build reads them; nothing has
# been removed yet when either is missing.
stop() {
    echo "release.sh: $1; stopped, nothing removed" >&2
    exit 1
}
facts="$(cmake -DSOURCE_DIR="$root" -P scripts/release-facts.cmake)" || stop "no version or day"
read -r version epoch day <<<"$facts"
[[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]] || stop "the version read is '$version'"
[[ "$day" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && [ "$epoch" = "$SOURCE_DATE_EPOCH" ] ||
    stop "the release time read is '$epoch' on '$day', the commit's $SOURCE_DATE_EPOCH"
architecture="$(dpkg --print-architecture)"
commit="$(git rev-parse HEAD)"
# No file of the release depends on these (the test command makes each
# again under others and compares); a release sets them all the same.
export TZ=UTC LC_ALL=C
umask 022
# Nor on the compilers and flags the maintainer's shell exports: none
# reaches a build. Nothing stands before the compilers either: every file
# is compiled anew here, by the compilers RELEASE.md names, never taken
# from a cache or another machine.
. scripts/without-build-flags.sh
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_LINKER_LAUNCHER CMAKE_CXX_LINKER_LAUNCHER \
    EM_COMPILER_WRAPPER
export CCACHE_DISABLE=1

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
deb="veltrisa_${version}_${architecture}.deb"
cp "$deb_source/build/package/$deb" "$dist/" ||
    { echo "release.sh: the Debian package is not $deb: $(ls "$deb_source/build/package")" >&2; exit 1; }
# The version the build itself took, against the one read above.
built_version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$deb_source/build/CPackConfig.cmake")"
[ "$built_version" = "$version" ] ||
    { echo "release.sh: the build took the version '$built_version', not '$version'" >&2; exit 1; }
echo "Debian package: $((SECONDS - started)) s"

artifacts=("veltrisa-$version.tar.gz" "$deb")
builds=("$deb_source/build")
if [ -n "${VELTRISA_SFML_SOURCES:-}" ] && [ -f "$VELTRISA_SFML_SOURCES/$windows_sfml_archive" ]; then
    # The build runs in another folder.
    VELTRISA_SFML_SOURCES="$(cd "$VELTRISA_SFML_SOURCES" && pwd)"
    export VELTRISA_SFML_SOURCES
    windows_source="$(unpack windows)"
    (cd "$windows_source" && scripts/windows-zip.sh) >"$work/windows.log" 2>&1 ||
        fail "the Windows zip" "$work/windows.log"
    cp "$windows_source/build-windows/veltrisa-$version-windows-x64.zip" "$dist/"
    artifacts+=("veltrisa-$version-windows-x64.zip")
    builds+=("$windows_source/build-windows/game")
    sfml_sum="$(sha256sum "$VELTRISA_SFML_SOURCES/$windows_sfml_archive" | cut -d' ' -f1)"
    echo "Windows zip: $((SECONDS - started)) s"
else
    echo "release.sh: skipping the Windows zip: set VELTRISA_SFML_SOURCES to a folder holding $windows_sfml_archive"
fi

web_source="$(unpack web)"
(cd "$web_source" && scripts/web.sh --build) >"$work/web.log" 2>&1 || fail "the web zip" "$work/web.log"
cp "$web_source/build-web/veltrisa-$version-web.zip" "$dist/"
artifacts+=("veltrisa-$version-web.zip")
builds+=("$web_source/build-web")
echo "web zip: $((SECONDS - started)) s"

(cd "$dist" && sha256sum "${artifacts[@]}" >SHA256SUMS)

toolchain="$(scripts/toolchain-packages.sh "${builds[@]}")"
scripts/release-notes.sh "$version" "$day" "$commit" "$architecture" "$deb_source/build/packaging/changelog" \
    "$toolchain" "${sfml_sum:-}" "${artifacts[@]}" >"$dist/RELEASE.md"

echo "Release $version in $dist ($((SECONDS - started)) s):"
cat "$dist/SHA256SUMS"
