#!/usr/bin/env bash
# The SFML and CMake releases the game is built and tested with are
# written once, in scripts/dependencies.sh, which the scripts and the
# workflow read. What cannot read it (the documents, comments, the presets,
# each cmake_minimum_required) must agree with it: every SFML or CMake
# release named with three numbers, and every archive named after one, is
# one of those releases, or Debian 12's own SFML; CI's known sums are
# named after their archives; and the oldest CMake's first two numbers are
# the ones each cmake_minimum_required and the presets ask for.
#   check-dependency-versions.sh GAME_SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
. scripts/dependencies.sh
status=0
fail() { echo "FAIL: $*"; status=1; }

# Another release the documents name, a fact of its own: Debian 12's SFML.
# (Debian 13's is 2.6.2, the Windows zip's too.)
debian12_sfml=2.5.1
sfml_versions=" $sfml3_version $windows_sfml_version "
oldest_minor="${oldest_cmake_version%.*}"

# Every text file of the tree but the builds, the third-party code, this
# file, and the stand-in SFML packages of the build's own version test.
files=()
while IFS= read -r -d '' file; do
    files+=("${file#./}")
done < <(find . \( -name .git -o -name 'build-*' -o -name third_party -o -name node_modules -o -name dist \) -prune -o \
    -type f ! -path ./scripts/dependencies.sh ! -path ./tests/cli/check-dependency-versions.sh \
    ! -path ./tests/cmake/sfml-versions.sh ! -path './tests/cmake/fake-sfml/*' -print0)
mentions=0
while IFS=: read -r file line mention; do
    mentions=$((mentions + 1))
    version="$(grep -oE '[0-9]+\.[0-9]+\.[0-9]+' <<<"$mention")"
    case "$mention" in
    sfml-* | "SFML "*)
        [[ "$sfml_versions" == *" $version "* ]] || [ "$mention" = "SFML $debian12_sfml" ] ||
            fail "$file:$line names $mention; scripts/dependencies.sh has SFML$sfml_versions" ;;
    *)
        [ "$version" = "$oldest_cmake_version" ] ||
            fail "$file:$line names $mention; scripts/dependencies.sh has CMake $oldest_cmake_version" ;;
    esac
done < <(grep -IHnoE '(sfml-|SFML |cmake-|CMake )[0-9]+\.[0-9]+\.[0-9]+' "${files[@]}")
[ "$mentions" -gt 0 ] || fail "no file names an SFML or CMake release; the search is broken"

# CI's known sums of its downloads are files named after the archives.
for known in .github/known-sums/*; do
    [ -e "$known" ] || continue
    name="${known##*/}"
    name="${name%.sha256}"
    name="${name%.files}"
    case "$name" in
    "$sfml3_archive" | "$windows_sfml_archive" | "$oldest_cmake_archive".tar.gz | "$oldest_cmake_archive".tar.xz) ;;
    *) fail "$known is named after $name, no archive of scripts/dependencies.sh" ;;
    esac
done

requirements=0
while IFS=: read -r file line requirement; do
    requirements=$((requirements + 1))
    [ "$requirement" = "cmake_minimum_required(VERSION $oldest_minor" ] ||
        fail "$file:$line asks for $requirement), not the oldest CMake's $oldest_minor"
done < <(grep -IHnoE 'cmake_minimum_required\(VERSION [0-9]+\.[0-9]+' "${files[@]}")
presets="$(tr -d ' \n' <CMakePresets.json | grep -oE '"cmakeMinimumRequired":\{"major":[0-9]+,"minor":[0-9]+')"
[ "$presets" = "\"cmakeMinimumRequired\":{\"major\":${oldest_minor%.*},\"minor\":${oldest_minor#*.}" ] ||
    fail "CMakePresets.json asks for ${presets:-no CMake}, not the oldest CMake's $oldest_minor"

[ $status -ne 0 ] || echo "$mentions mentions of SFML $sfml3_version and $windows_sfml_version, CMake $oldest_cmake_version" \
    "and their archives, and $requirements cmake_minimum_required, agree with scripts/dependencies.sh"
exit $status
