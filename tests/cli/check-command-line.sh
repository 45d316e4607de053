#!/usr/bin/env bash
# Runs the built game with each argument list of the table below where no
# window can be opened, and checks its exit status and the start of what it
# printed on stdout or stderr. Usage: check-command-line.sh GAME
set -uo pipefail
game="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
# status | stream the text is on (the other stays empty) | the text's start | arguments, split on spaces
cases=(
    "0|out|Usage: veltrisa [OPTION]...|--help"
    "0|out|Usage: veltrisa [OPTION]...|-h"
    "0|out|Veltrisa $VELTRISA_VERSION\n|--version"
    "0|out|Veltrisa $VELTRISA_VERSION\n|--scale 2 -V"
    "2|err|veltrisa: unrecognized option '--fullscreen'\nTry 'veltrisa --help' for more information.\n|--fullscreen"
    "2|err|veltrisa: invalid scale '0': give a whole number from 1 to 4\nTry 'veltrisa --help'|--scale 0"
    "2|err|veltrisa: invalid scale '5': give a whole number from 1 to 4\nTry 'veltrisa --help'|--scale 5"
    "2|err|veltrisa: invalid scale '-1': give a whole number from 1 to 4\nTry 'veltrisa --help'|--scale -1"
    "2|err|veltrisa: invalid scale 'x': give a whole number from 1 to 4\nTry 'veltrisa --help'|--scale x"
    "2|err|veltrisa: option '--scale' requires an argument\nTry 'veltrisa --help'|--scale"
    "2|err|veltrisa: unexpected argument '3'\nTry 'veltrisa --help'|--scale 2 3"
    # With nothing wrong on the command line, the missing display is the
    # one thing said.
    "1|err|veltrisa: cannot open the game's window: no display (DISPLAY is not set)\n|"
    "1|err|veltrisa: cannot open the game's window: no display (DISPLAY is not set)\n|--scale 3"
)

check() {
    local display="$1" row="$2"
    IFS='|' read -r status stream expected arguments <<<"$row"
    expected="$(printf '%b' "$expected")"
    local -a argv
    read -r -a argv <<<"$arguments"
    if [ -n "$display" ]; then
        DISPLAY="$display" "$game" "${argv[@]}" >"$scratch/out" 2>"$scratch/err"
    else
        env -u DISPLAY "$game" "${argv[@]}" >"$scratch/out" 2>"$scratch/err"
    fi
    local actual_status=$?
    local quiet=out
    [ "$stream" = out ] && quiet=err
    local text
    text="$(cat "$scratch/$stream"; echo .)"
    text="${text%.}"
    local problem=""
    if [ "$actual_status" -ne "$status" ]; then
        problem="exit status $actual_status, expected $status"
    elif [ "${text:0:${#expected}}" != "$expected" ]; then
        problem="std$stream does not start with the expected text"
    elif [ -s "$scratch/$quiet" ]; then
        problem="std$quiet is not empty"
    elif [ "$stream" = err ] && [ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -ne 1 ]; then
        problem="more than one line on stderr"
    fi
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        echo "FAIL: veltrisa $arguments (DISPLAY=${display:-unset}): $problem"
        echo "--- expected start:"; printf '%s\n' "$expected"
        echo "--- stdout:"; cat "$scratch/out"
        echo "--- stderr:"; cat "$scratch/err"
    else
        echo "ok: veltrisa $arguments (DISPLAY=${display:-unset}) -> $status"
    fi
}

for row in "${cases[@]}"; do
    check "" "$row"
done
# A display that is named but is not there: the game says so and never
# aborts, as the graphics library would on its own.
check ":7317" "1|err|veltrisa: cannot open the game's window: cannot connect to the display ':7317'\n|"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
