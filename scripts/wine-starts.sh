#!/usr/bin/env bash
# Starts the Windows zip under Wine again and again on a loaded machine and
# counts how each start ends: the game's window shown (and whether only
# after the game started itself afresh), a crash (Wine's "Unhandled ..."
# report), a message from the game (its message box, or a line) and no
# window, or nothing at all within a minute. A start that fails only now
# and then on a busy machine shows up here, not in the test command's single
# start, so this is run by hand (it takes some ten minutes):
#
#   scripts/wine-starts.sh [STARTS] [ZIP]
#
# STARTS defaults to 50, ZIP to build-windows/veltrisa-*-windows-x64.zip
# (scripts/windows-zip.sh makes it). The load is two builds of the game
# running side by side for the whole run, each in a folder of its own under
# the run's folder, started over whenever one ends. Every start's output is
# kept in build-wine-starts/start-N.log; the last line is the count.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
starts="${1:-50}"
zip_file="${2:-$(ls "$root"/build-windows/veltrisa-*-windows-x64.zip 2>/dev/null | head -n 1)}"
[ -f "$zip_file" ] || { echo "wine-starts.sh: no zip; run scripts/windows-zip.sh first" >&2; exit 1; }
zip_file="$(realpath "$zip_file")"
wine="${VELTRISA_WINE:-/usr/lib/wine/wine64}"
[ -x "$wine" ] || { echo "wine-starts.sh: no Wine loader at $wine; set VELTRISA_WINE" >&2; exit 1; }

work="$root/build-wine-starts"
rm -rf "$work"
mkdir -p "$work/game"
(cd "$work/game" && cmake -E tar xf "$zip_file")
game="$(ls -d "$work"/game/*/veltrisa.exe)"

# Wine's own errors are kept (its fixme notes are not): they tell why a
# start failed.
export WINEPREFIX="$work/prefix" WINEDEBUG=fixme-all LC_ALL=C.UTF-8
# No installer prompts or menu entries; no debugger either, so that a crash
# ends the process at once instead of waiting on a crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
server="$(dirname "$wine")/wineserver"

xvfb_pid=""
builders=()
cleanup() {
    # The builders are process groups of their own (setsid).
    for pid in "${builders[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    "$server" -k 2>/dev/null || true
}
trap cleanup EXIT

# A display of our own, large enough for any scale.
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((tenth = 0; tenth < 300; tenth++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "wine-starts.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

echo "Making the Wine prefix"
DISPLAY="" "$wine" wineboot --init >"$work/wineboot.log" 2>&1
"$server" -w

# The load: two builds of the game, each on one core, over and over.
for builder in 1 2; do
    setsid bash -c "while true; do
        rm -rf '$work/load-$builder'
        cmake -S '$root' -B '$work/load-$builder' -DVELTRISA_BUILD_TESTS=OFF -DVELTRISA_BUILD_BENCHMARKS=OFF >/dev/null 2>&1
        nice -n 5 cmake --build '$work/load-$builder' -j1 >/dev/null 2>&1
    done" &
    builders+=($!)
done
sleep 20

windows=0 afresh=0 crashes=0 messages=0 silent=0
for ((start = 1; start <= starts; start++)); do
    log="$work/start-$start.log"
    (cd "$(dirname "$game")" && exec "$wine" "$game") >"$log" 2>&1 &
    game_pid=$!
    outcome=""
    for ((tenth = 0; tenth < 600; tenth++)); do
        # The game's window is 800 by 480 here; anything else titled
        # "Veltrisa" is its message box saying why it cannot start.
        titled="$(xwininfo -root -tree 2>/dev/null | grep '"Veltrisa"' || true)"
        if grep -q ' 800x480+' <<<"$titled"; then
            outcome=window
            break
        elif [ -n "$titled" ]; then
            outcome=box
            break
        fi
        if ! kill -0 "$game_pid" 2>/dev/null; then
            outcome=ended
            break
        fi
        sleep 0.1
    done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    "$server" -w
    case "$outcome" in
        window)
            windows=$((windows + 1)); what="window after $((tenth / 10)).$((tenth % 10)) s"
            # The game starts itself afresh where its first process got no
            # OpenGL context: such a window came only thanks to that.
            if grep -q "starting again" "$log"; then
                afresh=$((afresh + 1)); what="$what, after starting again"
            fi ;;
        box)
            messages=$((messages + 1)); what="message box: $(grep -m1 "^veltrisa: " "$log" || true)" ;;
        ended)
            if grep -q "Unhandled" "$log"; then
                crashes=$((crashes + 1)); what="crash: $(grep -m1 Unhandled "$log")"
            elif grep -q "^veltrisa: " "$log"; then
                messages=$((messages + 1)); what="message: $(grep -m1 "^veltrisa: " "$log")"
            else
                silent=$((silent + 1)); what="ended without a window or a word"
            fi ;;
        *) silent=$((silent + 1)); what="no window within a minute" ;;
    esac
    echo "start $start: $what (load $(cut -d' ' -f1 /proc/loadavg))"
done
echo "$starts starts: $windows windows ($afresh after starting again), $crashes crashes, $messages messages, $silent neither"
