#!/usr/bin/env bash
# The browser leg of the tests: builds the web zip (scripts/web.sh --build)
# with its unit tests for wasm, reads the web backend through clang-tidy,
# and runs
#  - the browser tests (tests/browser/browser_test.py): the zip served on
#    127.0.0.1 under a sub-path, with broken copies beside it, played in
#    each browser engine at once (a headless Chromium, Firefox ESR and
#    WebKitGTK, these two each on a virtual X server of its own) against
#    the frames the desktop game makes for the same seed
#    (veltrisa_browser_frames, built in the desktop build folder given as
#    the first argument, build-test by default), and the page's
#    accessibility read against axe-core's rules (from npm, the version
#    tests/browser/audit locks);
#    VELTRISA_BROWSER_ENGINES="chromium firefox" runs fewer, and
#    VELTRISA_BROWSER_JOBS=1 one after the other;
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
# The accessibility rules the page is read against: the axe-core that
# tests/browser/audit locks, from npm, kept once per machine in the user's
# cache (tests/browser/play_checks.py).
[ -e /etc/ssl/certs/ca-certificates.crt ] || scripts/install-packages.sh ca-certificates
command -v npm >/dev/null 2>&1 || scripts/install-packages.sh npm
locked="$(cat tests/browser/audit/package.json tests/browser/audit/package-lock.json | sha256sum | cut -c1-16)"
audit_home="${VELTRISA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrisa}/page-audit-$locked"
export VELTRISA_AXE="$audit_home/node_modules/axe-core/axe.min.js"
if [ ! -f "$VELTRISA_AXE" ]; then
    rm -rf "$audit_home"
    mkdir -p "$audit_home"
    cp tests/browser/audit/package.json tests/browser/audit/package-lock.json "$audit_home/"
    (cd "$audit_home" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) ||
        { rm -rf "$audit_home"; echo "web: npm could not install the locked axe-core" >&2; exit 1; }
fi
# An earlier version's zip, as a clone keeps after the version changes: the
# build removes it, and the zip found after it is the one just built.
mkdir -p build-web/package
touch build-web/veltrisa-0.0.0-web.zip build-web/package/veltrisa-0.0.0-web.zip
scripts/web.sh --build
zip="$(scripts/web.sh --zip)"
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
ctest_pid=
cleanup() {
    [ -n "$ctest_pid" ] && kill "$ctest_pid" 2>/dev/null && wait "$ctest_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failed=0
# The tests under node meanwhile, on what the browsers leave of the cores
# (their output follows the browsers').
ctest --preset web -j2 >"$work/ctest.log" 2>&1 &
ctest_pid=$!
"$desktop_build/tests/browser/veltrisa_browser_frames" "$seed" "$work/expected" || failed=1
output=build-web/browser-test
rm -rf "$output"
browsers_started=$SECONDS
/usr/bin/python3 tests/browser/browser_test.py "$zip" "$work/expected" "$seed" "$output" \
    ${VELTRISA_BROWSER_ENGINES:-} || failed=1
echo "browser tests: $((SECONDS - browsers_started)) s (the leg so far: $((SECONDS - started)) s)"

wait "$ctest_pid" || failed=1
ctest_pid=
cat "$work/ctest.log"
# The web zip built again from the source archive, elsewhere: the same bytes.
scripts/zip-rebuild.sh web "$zip" || failed=1
echo "web leg: $((SECONDS - started)) s"
exit $failed
