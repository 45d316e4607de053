#!/usr/bin/env bash
# Starts the game unpacked by build-and-unpack.sh from the root folder, on a
# private Xvfb, as a player starting it from a menu would, and checks that it
# keeps running and finds every image the package ships.
# Usage: installed-game-starts.sh WORK_DIR
set -euo pipefail
work_dir="$(cd "$1" && pwd)"
game="$work_dir/root/usr/bin/veltrisa"
images="$work_dir/root/usr/share/veltrisa/images"
errors="$work_dir/game-stderr.txt"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$errors" ] && sed 's/^/  game: /' "$errors" >&2
    exit 1
}

[ -x "$game" ] || fail "no unpacked game at $game (run build-and-unpack.sh first)"

xvfb_pid=""
game_pid=""
# Ends what this script started, by process id; a killed child's status is
# no failure of the test.
stop() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    stop "$game_pid"
    stop "$xvfb_pid"
}
trap cleanup EXIT

display_file="$work_dir/xvfb-display"
: >"$display_file"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$work_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || fail "Xvfb did not start: $(cat "$work_dir/xvfb.log")"
display=":$(head -n1 "$display_file")"

(cd / && exec env DISPLAY="$display" "$game") >/dev/null 2>"$errors" &
game_pid=$!
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game did not keep running"

! grep -q "Failed to load image" "$errors" || fail "the game could not read an image"
for image in "$images"/*.png; do
    name="$(basename "$image")"
    ! grep -qF "image \"$name\" not found" "$errors" || fail "the game did not find $name"
done
echo "The installed game started from / and found its images"
