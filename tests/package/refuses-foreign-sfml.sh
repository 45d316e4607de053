#!/usr/bin/env bash
# A build linked against a shared SFML that no Debian package provides
# (one built by hand) must not become a Debian package: cpack stops with
# one line naming that SFML, and leaves no .deb behind.
# Usage: refuses-foreign-sfml.sh BUILD_DIR WORK_DIR
set -uo pipefail
build_dir="$1"
work_dir="$2"
rm -rf "$work_dir"
mkdir -p "$work_dir"
if cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work_dir" >"$work_dir/cpack.log" 2>&1; then
    cat "$work_dir/cpack.log"
    echo "FAIL: cpack made a package of a game linked against an SFML no Debian package provides"
    exit 1
fi
cat "$work_dir/cpack.log"
line="$(tr -s ' \n' ' ' <"$work_dir/cpack.log")"
grep -qE "links SFML [0-9.]+ from /[^ ]+, which no Debian package provides" <<<"$line" ||
    { echo "FAIL: cpack stopped without saying which SFML it would not package"; exit 1; }
if find "$work_dir" -name '*.deb' | grep -q .; then
    echo "FAIL: a .deb was left behind"
    exit 1
fi
echo "cpack refused the package, naming the SFML"
