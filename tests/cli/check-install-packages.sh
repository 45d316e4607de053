#!/usr/bin/env bash
# scripts/install-packages.sh on a system without apt: one line naming the
# Debian packages it was asked for, status 1, never a shell error. The
# system is faked by a PATH that holds only the few commands the script
# may use besides apt's. Usage: check-install-packages.sh SCRIPT
set -uo pipefail
script="$1"
bin="$(mktemp -d)"
trap 'rm -rf "$bin"' EXIT
for tool in bash env grep id echo; do
    found="$(command -v "$tool")" && ln -s "$found" "$bin/$tool"
done

err="$(PATH="$bin" "$bin/bash" "$script" cmake libsfml-dev 2>&1 >/dev/null)"
status=$?
expected="install-packages.sh installs only with apt (Debian, Ubuntu); install your system's packages for these Debian ones: cmake libsfml-dev"
if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
    printf 'FAIL: status %s, stderr:\n%s\nexpected status 1 and:\n%s\n' "$status" "$err" "$expected"
    exit 1
fi
echo "ok: without apt the script says so in one line and ends with status 1"
