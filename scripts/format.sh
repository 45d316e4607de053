#!/usr/bin/env bash
# Lays out every C++ file of the project as .clang-format says.
#   scripts/format.sh          rewrites the files that are not laid out
#   scripts/format.sh --check  changes nothing; names the files that are not
#                              laid out and fails if there are any
# One clang-format on every machine: the version that scripts/format/'s
# package files lock, from npm (built for WebAssembly, so it runs wherever
# node does), kept once per machine in the user's cache. Distributions'
# own clang-formats lay some calls out otherwise from one release to the
# next.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
    "") ;;
    --check) check=true ;;
    *)
        echo "usage: $0 [--check]" >&2
        exit 2
        ;;
esac

command -v npm >/dev/null 2>&1 || scripts/install-packages.sh nodejs npm
# npm reaches its registry over https; a minimal system has no CA bundle.
[ -e /etc/ssl/certs/ca-certificates.crt ] || scripts/install-packages.sh ca-certificates
locked="$(cat scripts/format/package.json scripts/format/package-lock.json | sha256sum | cut -c1-16)"
formatter_home="${VELTRISA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrisa}/clang-format-$locked"
clang_format="$formatter_home/node_modules/.bin/clang-format"
# Another clone may be installing it at the same moment: one installs, the
# other waits for it and takes what it installed.
if [ ! -x "$clang_format" ]; then
    mkdir -p "${formatter_home%/*}"
    (
        flock 9
        [ -x "$clang_format" ] && exit 0
        rm -rf "$formatter_home"
        mkdir -p "$formatter_home"
        cp scripts/format/package.json scripts/format/package-lock.json "$formatter_home/"
        (cd "$formatter_home" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
            { rm -rf "$formatter_home"; echo "layout: npm could not install the locked clang-format" >&2; exit 1; }
    ) 9>"$formatter_home.lock"
fi
version="clang-format $("$clang_format" --version | grep -o 'version [0-9.]*' | cut -d' ' -f2)"

# The files git knows (a fresh file counts once it is added), or every C++
# file under the source folders in a copy without git. The libraries copied
# into third_party/ keep their authors' layout, so they are left out.
files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' file; do
        [ -e "$file" ] && files+=("$file")  # a deletion not yet staged is skipped
    done < <(git ls-files -z -- '*.cpp' '*.h' ':!:third_party/')
else
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

# None found is a mistake, not a pass: a copy without its sources, or git
# run somewhere else.
if [ ${#files[@]} -eq 0 ]; then
    echo "layout: no C++ files found to check in $PWD" >&2
    exit 1
fi

# One clang-format over all of them: a dry run names each place to change as
# "file:line:column: warning: code should be clang-formatted" and fails only
# when it cannot read a file or the settings.
unformatted=()
if ! report="$("$clang_format" --style=file --dry-run "${files[@]}" 2>&1)"; then
    printf '%s\n' "$report" >&2
    echo "layout: clang-format failed" >&2
    exit 1
fi
while IFS= read -r file; do
    [ -n "$file" ] && unformatted+=("$file")
done < <(printf '%s\n' "$report" |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: [a-z]*: code should be clang-formatted.*/\1/p' | sort -u)

if [ ${#unformatted[@]} -eq 0 ]; then
    echo "layout: all ${#files[@]} C++ files as .clang-format says ($version)"
    exit 0
fi
if $check; then
    echo "layout: ${#unformatted[@]} C++ files differ from .clang-format ($version); scripts/format.sh lays them out:" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
"$clang_format" --style=file -i "${unformatted[@]}"
printf 'laid out: %s\n' "${unformatted[@]}"
