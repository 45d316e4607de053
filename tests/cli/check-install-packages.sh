#!/usr/bin/env bash
# scripts/install-packages.sh where it cannot install what it is asked for,
# each case in one line and never a shell error:
#  - a system without apt: the Debian packages asked for, status 1;
#  - apt that has no such package (it takes the name as a pattern, matches
#    nothing and succeeds): the package named, status 3;
#  - another process holding dpkg's lock: one line says that it waits, and
#    apt runs only once the lock is let go (in the fake system, and, run as
#    root, on this system's own lock).
# The system is faked by a PATH that holds only the few commands the script
# may use, and fake apt-get, apt-config, dpkg-query and sudo where apt is
# there; apt's settings put its locks in the fake system's folder.
# Usage: check-install-packages.sh SCRIPT
set -uo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

fake_system() {  # fake_system FOLDER WITH_APT
    mkdir -p "$1"
    for tool in bash env grep id echo stat awk sleep ps; do
        found="$(command -v "$tool")" && ln -s "$found" "$1/$tool"
    done
    if [ "$2" = yes ]; then
        # Nothing is installed, and apt-get installs nothing without failing;
        # it notes when it first ran.
        mkdir -p "$1/lists" "$1/dpkg"
        touch "$1/lists/lock" "$1/dpkg/lock-frontend" "$1/dpkg/lock"
        printf '#!%s\nexit 1\n' "$(command -v bash)" >"$1/dpkg-query"
        printf '#!%s\n[ -e %s ] || %s +%%s%%N >%s\n' "$(command -v bash)" "$1/apt-ran" "$(command -v date)" "$1/apt-ran" \
            >"$1/apt-get"
        printf "#!%s\necho \"lists='%s' status='%s'\"\n" "$(command -v bash)" "$1/lists/" "$1/dpkg/status" >"$1/apt-config"
        printf '#!%s\nexec "$@"\n' "$(command -v bash)" >"$1/sudo"
        chmod +x "$1/dpkg-query" "$1/apt-get" "$1/apt-config" "$1/sudo"
    fi
}

check() {  # check WITH_APT EXPECTED_STATUS EXPECTED_LINE PACKAGE...
    local with_apt="$1" expected_status="$2" expected="$3"
    shift 3
    local bin="$work/$with_apt"
    fake_system "$bin" "$with_apt"
    local err status
    err="$(PATH="$bin" "$bin/bash" "$script" "$@" 2>&1 >/dev/null)"
    status=$?
    if [ "$status" -ne "$expected_status" ] || [ "$err" != "$expected" ]; then
        printf 'FAIL (apt: %s): status %s, stderr:\n%s\nexpected status %s and:\n%s\n' \
            "$with_apt" "$status" "$err" "$expected_status" "$expected"
        failed=1
    else
        echo "ok (apt: $with_apt): status $status, $err"
    fi
}

check no 1 "install-packages.sh installs only with apt (Debian, Ubuntu); install your system's packages for these Debian ones: cmake libsfml-dev" \
    cmake libsfml-dev
check yes 3 "install-packages.sh: this system's apt sources have no package named g++-11" g++-11

# dpkg's lock held for three seconds: the script waits for it, and says so.
# Once in the fake system's folder; then, as root, on this system's own
# lock, where apt's real settings put it (a lock taken with flock, which
# the script sees as apt's own, but which no real apt waits for).
held() {  # held FOLDER LOCK_FILE: one run in the fake system FOLDER with LOCK_FILE held
    local lock="$2" bin="$work/$1"
    local out status waits
    flock -x "$lock" bash -c "sleep 3; date +%s%N >'$work/let-go'" &
    sleep 0.5
    out="$(PATH="$bin" "$bin/bash" "$script" cmake 2>&1)"
    status=$?
    wait
    waits="$(grep -c "^Waiting for process [0-9]* (.*) to let go of apt's lock, up to 10 minutes$" <<<"$out")"
    if [ "$status" -ne 3 ] || [ "$waits" -ne 1 ] || [ ! -e "$bin/apt-ran" ] ||
        [ "$(cat "$bin/apt-ran")" -lt "$(cat "$work/let-go")" ]; then
        printf 'FAIL (%s held): status %s, apt ran at %s, the lock let go at %s, output:\n%s\n' \
            "$lock" "$status" "$(cat "$bin/apt-ran" 2>/dev/null)" "$(cat "$work/let-go")" "$out"
        failed=1
    else
        echo "ok ($lock held): one line said it waits, and apt ran after the lock was let go"
    fi
}
fake_system "$work/locked" yes
held locked "$work/locked/dpkg/lock-frontend"
if [ "$(id -u)" -eq 0 ] && command -v apt-config >/dev/null; then
    fake_system "$work/system-lock" yes
    ln -sf "$(command -v apt-config)" "$work/system-lock/apt-config"
    dpkg_status=/var/lib/dpkg/status
    eval "$(apt-config shell dpkg_status Dir::State::status/f)"
    held system-lock "${dpkg_status%/*}/lock-frontend"
else
    echo "skipped: holding this system's own dpkg lock needs root and apt"
fi
exit $failed
