#!/usr/bin/env bash
# The browser leg of the tests: builds the web zip (scripts/web.sh --build)
# with its unit tests for wasm, reads the web backend through clang-tidy,
# serves the unpacked zip on 127.0.0.1 under a
# sub-path, and runs
#  - the browser tests (tests/browser/browser_test.py) in each browser
#    engine: a headless Chromium, Firefox ESR and WebKitGTK (these two on
#    a virtual X server of their own), against the frames the desktop game
#    makes for the same seed (veltrisa_browser_frames, built in the desktop
#    build folder given as the first argument, build-test by default);
#    VELTRISA_BROWSER_ENGINES="chromium firefox" runs fewer;
#  - the unit tests and the web backend's own tests under node (ctest in
#    build-web).
# Exits non-zero on any failure; every part runs.
set -uo pipefail
cd "$(dirname "$0")/.."
desktop_build="${1:-build-test}"
seed="${VELTRISA_WEB_TEST_SEED:-7}"
started=$SECONDS

set -e
scripts/install-packages.sh cmake make emscripten googletest chromium python3 python3-websocket \
    firefox-esr webkit2gtk-driver xvfb xdotool
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
scripts/web.sh --build
nice cmake --build --preset web -j2
# The backend's own files through clang-tidy with the browser build's
# compile commands (the rest of src/ is read in the desktop build).
scripts/tidy.sh build-web $(cd src && ls platform/web/*.cpp | sed 's|^|src/|')
if [ ! -f "$desktop_build/CMakeCache.txt" ]; then
    cmake --preset test >/dev/null
    desktop_build=build-test
fi
nice cmake --build "$desktop_build" -j2 --target veltrisa_browser_frames
echo "web builds: $((SECONDS - started)) s"
set +e

work="$(mktemp -d)"
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The zip as a player's server would hold it: in a folder of a site (relative
# URLs only), and a second copy without one of its pictures.
zip="$(ls "$PWD"/build-web/veltrisa-*-web.zip)"
mkdir -p "$work/site/games/veltrisa" "$work/site/broken"
(cd "$work/site/games/veltrisa" && cmake -E tar xf "$zip")
(cd "$work/site/broken" && cmake -E tar xf "$zip" && rm images/gui.png)
port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/broken/index.html')" 2>/dev/null && break
    sleep 0.1
done

failed=0
"$desktop_build/tests/browser/veltrisa_browser_frames" "$seed" "$work/expected" || failed=1
output=build-web/browser-test
rm -rf "$output"
/usr/bin/python3 tests/browser/browser_test.py "http://127.0.0.1:$port/games/veltrisa/" \
    "http://127.0.0.1:$port/broken/" "$work/expected" "$seed" "$output" ${VELTRISA_BROWSER_ENGINES:-} || failed=1
echo "browser tests: $((SECONDS - started)) s"

ctest --preset web -j2 || failed=1
# The web zip built again from the source archive, elsewhere: the same bytes.
scripts/zip-rebuild.sh web "$zip" || failed=1
echo "web leg: $((SECONDS - started)) s"
exit $failed
