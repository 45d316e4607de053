#!/usr/bin/env bash
# Prints the web build's figures: the size of everything the page loads, raw
# and gzipped, per file; the time from navigation to the first title frame
# in headless Chromium (median of 5 fresh loads); and the game's frame in
# the browser (logic plus draw submission, median of 600 frames) with what
# the heap did over them. The desktop's frame to set beside it is
# scripts/bench.sh's "game frame"; and in each browser engine (Chromium,
# Firefox ESR, WebKitGTK) the game's frames and the animation frames a
# second, at the screen's rate and with the browser's limit on it off.
# Arguments go to web_figures.py: [RUNS] [ENGINE...].
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh chromium python3-websocket firefox-esr webkit2gtk-driver xvfb xdotool
scripts/web.sh --build

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
zip="$(scripts/web.sh --zip)"
(cd "$work" && cmake -E tar xf "$zip")
/usr/bin/python3 tests/browser/web_figures.py "$work" "$@"
