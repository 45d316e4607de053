#!/usr/bin/env bash
# Prints the web build's figures: the size of everything the page loads, raw
# and gzipped, per file; the time from navigation to the first title frame
# in headless Chromium (median of 5 fresh loads); and the game's frame in
# the browser (logic plus draw submission, median of 600 frames) with what
# the heap did over them. The desktop's frame to set beside it is
# scripts/bench.sh's "game frame".
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh chromium python3-websocket
scripts/web.sh --build

work="$(mktemp -d)"
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
zip="$(ls "$PWD"/build-web/veltrisa-*-web.zip)"
mkdir -p "$work/site"
(cd "$work/site" && cmake -E tar xf "$zip")
port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
done
/usr/bin/python3 tests/browser/web_figures.py "$work/site" "http://127.0.0.1:$port/"
