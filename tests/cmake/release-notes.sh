#!/usr/bin/env bash
# The release notes (scripts/release-notes.sh) name the system the release
# was made on, as its os-release file names it, wherever they name one: the
# Debian package is for it, and its packages built the files. Each case is
# an os-release file of a system; one that names no system stops the notes
# in one line, before anything is written.
#   release-notes.sh SOURCE_DIR WORK_DIR
set -euo pipefail
notes="$(realpath "$1")/scripts/release-notes.sh"
work="$2"
rm -rf "$work"
mkdir -p "$work"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

printf 'veltrisa (1.2.3) unstable; urgency=medium\n\n  * Hornets fly.\n\n -- A <a@example.org>  Thu, 17 Dec 2026 18:39:40 +0000\n' \
    >"$work/changelog"
make_notes() {  # OS_RELEASE
    VELTRISA_OS_RELEASE="$1" "$notes" 1.2.3 2026-12-17 0123abcd amd64 "$work/changelog" \
        "g++-12 12.2.0-14" "" veltrisa-1.2.3.tar.gz veltrisa_1.2.3_amd64.deb veltrisa-1.2.3-web.zip
}

# Each system, and the name the notes must give it: the package's line and
# the toolchain's both name it, and no other system is named.
while IFS='|' read -r name contents system; do
    printf '%b' "$contents" >"$work/$name"
    if ! make_notes "$work/$name" >"$work/$name.md" 2>"$work/$name.log"; then
        fail "$name: no notes: $(cat "$work/$name.log")"
        continue
    fi
    grep -qF -- "for $system on amd64" "$work/$name.md" || fail "$name: the package is not said to be for $system"
    grep -qF -- "packages of $system on amd64 built them" "$work/$name.md" ||
        fail "$name: the packages that built the files are not said to be $system's"
    others="$(grep -n -e 'Debian [0-9]' -e 'Debian GNU/Linux' -e Ubuntu "$work/$name.md" | grep -vF -- "$system" || true)"
    [ -z "$others" ] || fail "$name: the notes name another system: $others"
done <<'EOF'
debian13|PRETTY_NAME="Debian GNU/Linux 13 (trixie)"\nNAME="Debian GNU/Linux"\nVERSION_ID="13"\nID=debian\n|Debian GNU/Linux 13 (trixie)
debian12|PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nNAME="Debian GNU/Linux"\nVERSION_ID="12"\nID=debian\n|Debian GNU/Linux 12 (bookworm)
ubuntu-quoted-singly|NAME=Ubuntu\nVERSION_ID='24.04'\nPRETTY_NAME='Ubuntu 24.04.1 LTS'\nID=ubuntu\nID_LIKE=debian\n|Ubuntu 24.04.1 LTS
EOF

# A system that says no name, or no file: one line that says so, and no notes.
printf 'NAME="Debian GNU/Linux"\nID=debian\n' >"$work/unnamed"
for file in "$work/unnamed" "$work/missing"; do
    if make_notes "$file" >"$work/stopped.md" 2>"$work/stopped.log"; then
        fail "notes were made though $file names no system"
    elif [ "$(wc -l <"$work/stopped.log")" -ne 1 ] || ! grep -qF "$file names no system" "$work/stopped.log"; then
        fail "the notes stopped without saying in one line that $file names no system: $(cat "$work/stopped.log")"
    fi
    [ ! -s "$work/stopped.md" ] || fail "notes were written though $file names no system"
done

[ "$failures" -eq 0 ] || exit 1
echo "the release notes name the system of each os-release file, and stop on one that names none"
