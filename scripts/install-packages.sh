#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are missing,
# through sudo when not run as root. Does nothing when all are present. On
# a system without apt it installs nothing: it names the packages asked for
# in one line, so that their own system's names can be found, and fails.
# A package that this system's apt sources do not have (g++-11 on Debian
# 13) is named in one line too, with status 3, so that a caller can tell
# it from a failed install.
# When another apt or dpkg holds the package locks (a desktop's automatic
# updates often do), it says so in one line and waits for them, up to ten
# minutes.
set -euo pipefail

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "install-packages.sh installs only with apt (Debian, Ubuntu); install your system's packages for these Debian ones: $*" >&2
    exit 1
fi

not_installed() {  # those of the packages named that are not installed
    local statuses package
    # One query for all: each takes a good part of a second.
    statuses="$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null)" || true
    for package in "$@"; do
        grep -qxF "$package install ok installed" <<<"$statuses" || echo "$package"
    done
}

missing=()
while read -r package; do
    missing+=("$package")
done < <(not_installed "$@")
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"

# apt waits for dpkg's locks itself (DPkg::Lock::Timeout), silently, but
# apt-get update does not wait for the package lists' lock: so the locks
# are watched here first, in /proc/locks, where any user sees them. Where
# they are comes from apt's own settings.
lists=/var/lib/apt/lists/ status=/var/lib/dpkg/status
eval "$(apt-config shell lists Dir::State::lists/d status Dir::State::status/f 2>/dev/null)"
locks=("${status%/*}/lock-frontend" "${status%/*}/lock" "${lists%/}/lock")
lock_holder() {  # the process that holds one of the locks, if any
    # /proc/locks names a file as major:minor:inode of its device, the
    # numbers in hex; stat gives the device as one number.
    local device inode ids=()
    while read -r device inode; do
        ids+=("$(printf '%02x:%02x:%d' $(((device >> 8) & 0xfff)) $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$inode")")
    done < <(stat -c '%d %i' "${locks[@]}" 2>/dev/null)
    [ ${#ids[@]} -gt 0 ] || return 0
    awk -v ids=" ${ids[*]} " '{ for (i = 3; i <= NF; i++) if (index(ids, " " $i " ")) { print $(i - 1); exit } }' \
        /proc/locks 2>/dev/null || true
}
timeout=600
for ((waited = 0; waited < timeout; waited++)); do
    holder="$(lock_holder)"
    [ -n "$holder" ] || break
    [ "$waited" -gt 0 ] ||
        echo "Waiting for process $holder ($(ps -o comm= -p "$holder" 2>/dev/null || true)) to let go of apt's lock, up to $((timeout / 60)) minutes"
    sleep 1
done
wait_for_lock=(-o "DPkg::Lock::Timeout=$timeout")

"${as_root[@]}" apt-get "${wait_for_lock[@]}" update -qq
# Through env, since sudo keeps no variable of the caller's: apt's
# installers then ask no questions.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"

# apt takes a name it has no package for as a pattern, and may then
# install nothing and still succeed.
absent=()
while read -r package; do
    absent+=("$package")
done < <(not_installed "${missing[@]}")
if [ ${#absent[@]} -gt 0 ]; then
    echo "install-packages.sh: this system's apt sources have no package named ${absent[*]}" >&2
    exit 3
fi
