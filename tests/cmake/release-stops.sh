#!/usr/bin/env bash
# scripts/release.sh reads the version from project() in CMakeLists.txt
# (scripts/release-facts.cmake) and names dist/<version> after it: a
# project() that names no version, or not as digits, must stop it before
# it removes anything. Each case is a repository of its own holding the
# release's scripts and a CMakeLists.txt whose project() is worded so, with
# an earlier release in dist/ and a build-release/ folder: the script must
# fail, say why, and leave both as they were. A version on a line of its
# own is read as it is.
#   release-stops.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work"
work="$(realpath "$work")"

# The commits made here answer to none of the user's git settings: a
# global commit.gpgsign would fail them or wait on a passphrase, a global
# core.hooksPath or init.templateDir would run the user's hooks. So no
# global or system configuration, no hooks, no signing, and a name given.
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A repository at one commit of a known time, its CMakeLists.txt starting
# with the given project() call.
repository() {
    local folder="$work/$1"
    mkdir -p "$folder/scripts" "$folder/cmake"
    cp "$source_dir"/scripts/{release.sh,release-facts.cmake,install-packages.sh,dependencies.sh} "$folder/scripts/"
    cp "$source_dir/cmake/ReleaseTime.cmake" "$folder/cmake/"
    printf 'cmake_minimum_required(VERSION 3.22)\n%s\n' "$2" >"$folder/CMakeLists.txt"
    printf '/dist/\n/build*/\n' >"$folder/.gitignore"
    git -C "$folder" init -q
    git -C "$folder" add .
    GIT_AUTHOR_DATE="@1797532780 +0000" GIT_COMMITTER_DATE="@1797532780 +0000" \
        git -C "$folder" -c user.name=test -c user.email=test@example.org -c commit.gpgsign=false \
        commit --no-verify -q -m release
    echo "$folder"
}

while IFS='|' read -r name project; do
    folder="$(repository "$name" "$project")"
    mkdir -p "$folder/dist/0.0.9" "$folder/build-release/deb"
    echo earlier >"$folder/dist/0.0.9/veltrisa-0.0.9.tar.gz"
    echo earlier >"$folder/dist/0.0.9/SHA256SUMS"
    echo log >"$folder/build-release/deb.log"
    before="$(cd "$folder" && find dist build-release | sort)"

    if "$folder/scripts/release.sh" >"$work/$name.log" 2>&1; then
        fail "$name: the release went on with project() worded as: $project"
    elif ! grep -q "names no version" "$work/$name.log" || ! grep -q "nothing removed" "$work/$name.log"; then
        fail "$name: the release stopped without saying why: $(cat "$work/$name.log")"
    fi
    after="$(cd "$folder" && find dist build-release | sort)"
    [ "$before" = "$after" ] || fail "$name: dist/ or build-release/ changed: $(diff <(echo "$before") <(echo "$after"))"
    grep -qx earlier "$folder/dist/0.0.9/veltrisa-0.0.9.tar.gz" || fail "$name: the earlier release was changed"
done <<'EOF'
no-version|project(Veltrisa LANGUAGES CXX)
version-from-a-variable|project(Veltrisa VERSION ${GAME_VERSION} LANGUAGES CXX)
version-without-digits|project(Veltrisa VERSION LANGUAGES CXX)
EOF

# Read as it is, however the call is laid out.
folder="$(repository own-line "$(printf 'project(Veltrisa\n  VERSION 2.3.4\n  LANGUAGES CXX)')")"
facts="$(cmake -DSOURCE_DIR="$folder" -P "$folder/scripts/release-facts.cmake")"
[ "$facts" = "2.3.4 1797532780 2026-12-17" ] || fail "a version on a line of its own read as '$facts'"

[ "$failures" -eq 0 ] || exit 1
echo "release.sh stops before removing anything in each case; a version on its own line is read"
