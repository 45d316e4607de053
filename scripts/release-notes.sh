#!/usr/bin/env bash
# Writes a release's RELEASE.md on standard output, for whoever downloads
# it: what changed, how to play each file, how to check a download, and
# what built the files (scripts/release.sh runs it).
#   scripts/release-notes.sh VERSION DAY COMMIT ARCHITECTURE CHANGELOG TOOLCHAIN SFML_SHA256 FILE...
# CHANGELOG is the Debian changelog the package build made; TOOLCHAIN the
# lines of scripts/toolchain-packages.sh; SFML_SHA256 the sum of the SFML
# source the Windows zip was built against (empty without that zip). The
# system, which the Debian package is for and whose packages built the
# files, is read from /etc/os-release (VELTRISA_OS_RELEASE names another
# file in its place).
set -euo pipefail
[ $# -ge 8 ] || { echo "usage: $0 VERSION DAY COMMIT ARCHITECTURE CHANGELOG TOOLCHAIN SFML_SHA256 FILE..." >&2; exit 2; }
version="$1" day="$2" commit="$3" architecture="$4" changelog="$5" toolchain="$6" sfml_sum="$7"
shift 7
. "$(dirname "$0")/dependencies.sh"

# The system as it names itself to people, "Debian GNU/Linux 12
# (bookworm)": the file is written to be read by a shell.
os_release="${VELTRISA_OS_RELEASE:-/etc/os-release}"
# shellcheck source=/dev/null
system="$(set +u && . "$os_release" >/dev/null 2>&1 && echo "${PRETTY_NAME:-}")" || system=""
if [ -z "$system" ]; then
    echo "release-notes.sh: $os_release names no system (no PRETTY_NAME), which the notes must say" >&2
    exit 1
fi

# The newest entry's items, as a plain list: the Debian changelog's first
# entry without its first line (the version, "unstable; urgency=medium")
# and its signature line, "  * " items and their indented lines below.
changes="$(sed -n '2,/^ -- /p' "$changelog" | sed '/^ -- /d; /^$/d; s/^  \* /- /; s/^    /  /')"

cat <<EOF
# Veltrisa $version

Released $day, from commit $commit.

## What is new

$changes

## The files

EOF
for file in "$@"; do
    echo "- \`$file\`:"
    case "$file" in
        *.tar.gz)
            cat <<EOF
  the source. Unpack it; its README.md says how to build and play it, on
  Debian and elsewhere. It needs no git.
EOF
            ;;
        *.deb)
            cat <<EOF
  for $system on $architecture. Install it with
  \`sudo apt install ./$file\`, which also installs the SFML libraries it
  needs; Veltrisa is then in the Games menu, or type \`veltrisa\`.
EOF
            ;;
        *-windows-x64.zip)
            cat <<EOF
  for 64-bit Windows. Unpack the whole zip into any folder and double-click
  \`veltrisa.exe\` in it. Keep the \`images\` folder beside \`veltrisa.exe\`:
  the game reads its pictures from there. Nothing is installed; deleting
  the folder removes the game.
EOF
            ;;
        *-web.zip)
            cat <<EOF
  for a web browser with WebGL 2. A browser does not run it from files
  opened from the disk: unpack it and serve its folder from a web server,
  then open the address. For one player on this computer, in the unpacked
  folder: \`python3 -m http.server --bind 127.0.0.1 8000\`, then open
  http://127.0.0.1:8000/. Any static web server serves it, from any path.
EOF
            ;;
    esac
done

cat <<EOF

## Checking a download

\`SHA256SUMS\` holds the SHA-256 sum of each file. With it beside the files
you downloaded, one or all:

    sha256sum -c --ignore-missing SHA256SUMS

Each file it finds shows "OK". The sums show that a file arrived whole and
is the one this release lists; they do not show who made the release:
whoever could change the files where you downloaded them could change
\`SHA256SUMS\` as well.

## How the files were built

Each package was built from the source archive, unpacked in a folder of
its own, with the commit's time ($day) as every file's time. These
packages of $system on $architecture built them:

$(sed 's/^/    /' <<<"$toolchain")
EOF
if [ -n "$sfml_sum" ]; then
    cat <<EOF

The Windows zip links SFML $windows_sfml_version, built from its source release
\`$windows_sfml_archive\`, SHA-256 \`$sfml_sum\`.
EOF
fi
cat <<EOF

## Building them again

Every file takes its times from the commit, and no program names the
folder it was built in. The test command checks, on one machine, that
each kind of file builds to the same bytes a second time: the source
archive made again under another umask, time zone, locale and git
line-ending setting; the Debian package built again from a copy of the
source in another folder, under another umask, time zone and locale; each
zip built again from the unpacked source archive, in another folder, under
another umask, time zone and locale and with no compiler cache (the
Windows zip against the same build of SFML). Each of those builds again
has compilers and flags exported that would change its bytes, and takes
none of them, as the release's builds took none of the shell's. So
\`scripts/release.sh\`, run at this commit with the package versions
above, should make the same \`SHA256SUMS\`. Nothing checks that on another
machine, and other versions of those packages may give other bytes.
EOF
