#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's code in src/
# (its headers included) that a configured build compiles, with that build's
# compile commands (build-test by default). Prints every finding; fails if
# there is any.
#   scripts/tidy.sh [build folder] [file...]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-test}"
shift || true
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json; configure first, e.g. cmake --preset test" >&2
    exit 2
fi

scripts/install-packages.sh clang-tidy

# By default every file of src/ that the build compiles: each SFML version
# has its own port file, and only the one the build uses can be read.
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    while IFS= read -r file; do
        files+=("$file")
    done < <(sed -n 's|^ *"file": "'"$PWD"'/\(src/.*\.cpp\)",\{0,1\}$|\1|p' "$build/compile_commands.json" | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: $build/compile_commands.json names no file of src/" >&2
    exit 2
fi

# A browser build compiles with em++, whose own target, system root and
# defines clang-tidy needs to read the code as em++ does.
extra=()
if grep -q '^EMSCRIPTEN:' "$build/CMakeCache.txt" 2>/dev/null ||
    grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*em++$' "$build/CMakeCache.txt" 2>/dev/null; then
    # With a compiler wrapper set (the test leg puts ccache there), em++
    # prints the wrapped clang's path before its flags: read them without.
    skip_next=false
    for flag in $(env -u EM_COMPILER_WRAPPER NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" em++ --cflags); do
        if $skip_next; then
            skip_next=false
        elif [ "$flag" = -mllvm ]; then
            skip_next=true
        else
            extra+=("--extra-arg=$flag")
        fi
    done
fi

# A file clang-tidy read without a finding is not read again while nothing
# it reads changes: its key is the analyser's version and settings, the
# file's compile command and the whole text the compiler sees of it, with
# the comments (where NOLINT lives) and every #include and #define (which
# checks such as readability-duplicate-include read) kept in. A clean read
# leaves the key in the user's cache (VELTRISA_CACHE, by default
# ~/.cache/veltrisa). The clone's folder is written out of the key, so
# that a clean read in one clone holds in any other.
version="$(clang-tidy --version | grep -o 'version [0-9.]*')"
kept="${VELTRISA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrisa}/tidy"
mkdir -p "$kept"
settings="$({ echo "$version"; cat .clang-tidy; printf '%s\n' "${extra[@]+"${extra[@]}"}"; } | sha256sum | cut -d' ' -f1)"
keyed="$(mktemp)"
log="$(mktemp)"
trap 'rm -f "$log" "$keyed"' EXIT
printf '%s\n' "${files[@]}" | python3 -c '
import concurrent.futures, hashlib, json, os, shlex, subprocess, sys
build, settings = sys.argv[1], sys.argv[2]
root = os.getcwd()
commands = {os.path.relpath(entry["file"]): entry for entry in json.load(open(os.path.join(build, "compile_commands.json")))}
def unrooted(text):
    return text.replace(root + "/", "@ROOT@/") if text != root else "@ROOT@"
def key(file):
    entry = commands.get(file)
    if entry is None:
        return file, "none"
    argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if "-o" in argv:
        at = argv.index("-o")
        argv = argv[:at] + argv[at + 2:]
    seen = subprocess.run(argv + ["-E", "-P", "-C", "-dD", "-dI", "-o", "-"], cwd=entry["directory"], capture_output=True)
    if seen.returncode != 0:
        return file, "none"
    command = " ".join(unrooted(argument) for argument in [os.path.relpath(entry["directory"], root)] + argv)
    text = seen.stdout.replace(root.encode() + b"/", b"@ROOT@/")
    digest = hashlib.sha256(settings.encode() + b"\0" + command.encode() + b"\0" + text)
    return file, digest.hexdigest()
files = sys.stdin.read().split()
with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
    for file, digest in pool.map(key, files):
        print(file, digest)
' "$build" "$settings" >"$keyed"
to_read=()
while read -r file key; do
    if [ "$key" = none ] || [ ! -e "$kept/$key" ]; then
        to_read+=("$file" "$key")
    fi
done <"$keyed"

# One clang-tidy per file, as many at once as there are cores; a finding is
# an error, so any fails the run. Only the findings are shown, not clang's
# count of the warnings it hid in system headers.
# Each read is FILE KEY to a small script that keeps the key of a clean one.
reader="$(mktemp)"
trap 'rm -f "$log" "$keyed" "$reader"' EXIT
{
    echo 'file="$1" key="$2"'
    printf 'clang-tidy -p %q' "$build"
    printf ' %q' "${extra[@]+"${extra[@]}"}" --quiet '--warnings-as-errors=*'
    echo ' "$file" || exit 1'
    printf '[ "$key" = none ] || touch %q/"$key"\n' "$kept"
} >"$reader"
status=0
if [ ${#to_read[@]} -gt 0 ]; then
    printf '%s\0' "${to_read[@]}" | xargs -0 -n 2 -P "$(nproc)" bash "$reader" >"$log" 2>&1 || status=$?
fi
grep -v -E '^[0-9]+ (warning|error)s? (generated|treated as errors)\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "tidy: findings above (clang-tidy $version)" >&2
    exit 1
fi
echo "tidy: no findings in src/ (${#files[@]} files; $((${#to_read[@]} / 2)) read, the others unchanged since a clean read; clang-tidy $version)"
