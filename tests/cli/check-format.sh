#!/usr/bin/env bash
# scripts/format.sh around its pinned clang-format, with a stand-in npm
# whose install takes two seconds and a stand-in clang-format that finds
# every file laid out:
#  - two clones checking at once into one cache: npm installs once, and both
#    pass;
#  - a copy without git whose folders hold no C++ file fails, saying so, rather than passing
#    on none.
# Usage: check-format.sh SOURCE_DIR
set -uo pipefail
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
mkdir -p "$work/bin"
cat >"$work/bin/npm" <<EOF
#!$(command -v bash)
echo "\$*" >>"$work/npm-ran"
sleep 2
mkdir -p node_modules/.bin
printf '#!%s\\n[ "\$1" != --version ] || echo "clang-format version 19.1.7"\\n' "$(command -v bash)" \
    >node_modules/.bin/clang-format
chmod +x node_modules/.bin/clang-format
EOF
chmod +x "$work/bin/npm"
export PATH="$work/bin:$PATH" VELTRISA_CACHE="$work/cache"

(cd "$source" && scripts/format.sh --check >"$work/first" 2>&1; echo $? >"$work/first-status") &
(cd "$source" && scripts/format.sh --check >"$work/second" 2>&1; echo $? >"$work/second-status") &
wait
installs="$(wc -l <"$work/npm-ran")"
if [ "$installs" -ne 1 ] || [ "$(cat "$work/first-status")" -ne 0 ] || [ "$(cat "$work/second-status")" -ne 0 ]; then
    printf 'FAIL: two checks at once: npm ran %s times; first (status %s):\n%s\nsecond (status %s):\n%s\n' \
        "$installs" "$(cat "$work/first-status")" "$(cat "$work/first")" \
        "$(cat "$work/second-status")" "$(cat "$work/second")"
    failed=1
else
    echo "ok: two checks at once: npm installed once; $(cat "$work/first")"
fi

mkdir -p "$work/empty/scripts/format" "$work/empty/src" "$work/empty/tests" "$work/empty/bench" "$work/empty/fuzz"
cp "$source/scripts/format.sh" "$source/scripts/install-packages.sh" "$work/empty/scripts/"
cp "$source/scripts/format/package.json" "$source/scripts/format/package-lock.json" "$work/empty/scripts/format/"
said="$(cd "$work/empty" && GIT_CEILING_DIRECTORIES="$work" scripts/format.sh --check 2>&1)"
status=$?
if [ "$status" -ne 1 ] || [ "$said" != "layout: no C++ files found to check in $work/empty" ]; then
    printf 'FAIL: no C++ files: status %s, said:\n%s\n' "$status" "$said"
    failed=1
else
    echo "ok: no C++ files: status 1, $said"
fi
exit $failed
