#!/usr/bin/env bash
# The archives that switch legs of the test command on: SFML's source
# releases (sfml-3.0.2, sfml-2.6.2) and CMake's binary release
# (cmake-3.22.1). The test command never downloads them; a user gives them.
#   scripts/leg-archive.sh how RELEASE         prints how to switch its legs
#                                              on: where to get the archive
#                                              and what it may be
#   scripts/leg-archive.sh check RELEASE FILE  fails in one line when FILE is
#                                              not that release
# The check reads the archive's listing and one small file, and unpacks
# nothing: the top folder must be the release's (SFML's own archives name
# it SFML-X.Y.Z, cut-down copies sfml-X.Y.Z), with the files its legs use,
# and an SFML's CMakeLists.txt must give its version.
set -euo pipefail

usage() {
    echo "usage: $0 how sfml-X.Y.Z|cmake-X.Y.Z, or $0 check sfml-X.Y.Z|cmake-X.Y.Z FILE" >&2
    exit 2
}
[ $# -ge 2 ] || usage
action="$1" release="$2"
case "$release" in
sfml-[0-9]*.[0-9]*.[0-9]*) product=sfml name="SFML ${release#sfml-}'s source release" ;;
cmake-[0-9]*.[0-9]*.[0-9]*) product=cmake name="CMake ${release#cmake-}'s binary release for Linux x86_64" ;;
*) usage ;;
esac
version="${release#*-}"

if [ "$action" = how ]; then
    [ $# -eq 2 ] || usage
    if [ $product = sfml ]; then
        # SFML's Windows install step expects extlibs/bin/x64 to be there.
        kept=
        [ "${version%%.*}" -ge 3 ] || kept=", keeping an empty extlibs/bin/x64 folder"
        echo "set VELTRISA_SFML_SOURCES to a folder holding $release.tar.xz, $name:" \
            "get it from https://github.com/SFML/SFML/releases/tag/$version, as" \
            "curl -L https://github.com/SFML/SFML/archive/refs/tags/$version.tar.gz | gzip -d | xz >$release.tar.xz;" \
            "a smaller copy works too, made as CI's is: the release's files unchanged, cut down to the modules" \
            "the game uses, System, Window and Graphics (no Audio, Network, examples, tests or docs)$kept"
    else
        echo "set VELTRISA_OLDEST_CMAKE to $name, $release-linux-x86_64.tar.gz from" \
            "https://github.com/Kitware/CMake/releases/tag/v$version;" \
            "a smaller copy works too, made as CI's is: $release-linux-x86_64.tar.xz, built on Debian 12 from" \
            "CMake's own v$version source without OpenSSL and the curses and Qt dialogs, and stripped"
    fi
    exit 0
fi
[ "$action" = check ] && [ $# -eq 3 ] || usage
file="$3"

wrong() {
    echo "$file is not $name: $*" >&2
    exit 1
}
# tar reads .xz through xz.
"$(dirname "$0")/install-packages.sh" xz-utils
listing="$(tar -tf "$file" 2>/dev/null)" || wrong "tar cannot list it"
top="${listing%%/*}"
has() {
    grep -qxF "$top/$1" <<<"$listing"
}
if [ $product = sfml ]; then
    [ "${top,,}" = "$release" ] || wrong "its top folder is '$top', not SFML-$version"
    has CMakeLists.txt && has include/SFML/Graphics.hpp || wrong "it has no CMakeLists.txt and include/SFML/Graphics.hpp"
    # SFML 3 names its version in project(); SFML 2 sets it part by part.
    lists="$(tar -xOf "$file" "$top/CMakeLists.txt")"
    found="$(sed -n 's/^project(SFML VERSION \([0-9.]*\).*/\1/p' <<<"$lists")"
    if [ -z "$found" ]; then
        found="$(for part in MAJOR MINOR PATCH; do sed -n "s/^set(VERSION_$part \([0-9]*\))/\1/p" <<<"$lists"; done |
            paste -sd.)"
    fi
    [ "$found" = "$version" ] || wrong "its CMakeLists.txt gives version '$found'"
else
    [[ "$top" = "$release"-* ]] || wrong "its top folder is '$top', not $release-linux-x86_64"
    has bin/cmake && has bin/ctest && has "share/cmake-${version%.*}/Modules/CMakeSystem.cmake.in" ||
        wrong "it has no bin/cmake, bin/ctest and share/cmake-${version%.*}/Modules"
fi
