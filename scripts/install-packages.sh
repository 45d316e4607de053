#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are missing,
# through sudo when not run as root. Does nothing when all are present. On
# a system without apt it installs nothing: it names the packages asked for
# in one line, so that their own system's names can be found, and fails.
# A package that this system's apt sources do not have (g++-11 on Debian
# 13) is named in one line too, with status 3, so that a caller can tell
# it from a failed install.
set -euo pipefail

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "install-packages.sh installs only with apt (Debian, Ubuntu); install your system's packages for these Debian ones: $*" >&2
    exit 1
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in "$@"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
# Through env, since sudo keeps no variable of the caller's: apt's
# installers then ask no questions.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

# apt takes a name it has no package for as a pattern, and may then
# install nothing and still succeed.
absent=()
for package in "${missing[@]}"; do
    installed "$package" || absent+=("$package")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "install-packages.sh: this system's apt sources have no package named ${absent[*]}" >&2
    exit 3
fi
