#!/usr/bin/env bash
# Builds Veltrisa for the web browser and serves it on this machine:
#   scripts/web.sh            builds the web zip, unpacks it and serves it
#                             on 127.0.0.1, printing the one URL to open
#   scripts/web.sh --lan      the same, served on this machine's address on
#                             the local network instead, for a phone on the
#                             same Wi-Fi, printing the address to type there
#   scripts/web.sh --build    only builds build-web/veltrisa-<version>-web.zip
#   scripts/web.sh --zip      prints the path of the zip the last build made
#                             (the other scripts find it so)
# The port is 8000, or the first free one after it (VELTRISA_WEB_PORT chooses
# another start). Ctrl+C stops the server (scripts/web-server.py).
set -euo pipefail
cd "$(dirname "$0")/.."

# The zip of the last build: the one veltrisa-*-web.zip in build-web/ (an
# earlier version's is removed before each build packs its own).
built_zip() {
    local found=(build-web/veltrisa-*-web.zip)
    if [ ${#found[@]} -ne 1 ] || [ ! -f "${found[0]}" ]; then
        echo "web.sh: build-web/ holds no single web zip (${found[*]}); scripts/web.sh --build makes it" >&2
        return 1
    fi
    echo "$PWD/${found[0]}"
}

build_only=false
lan=false
case "${1:-}" in
    "") ;;
    --build) build_only=true ;;
    --lan) lan=true ;;
    --zip)
        built_zip
        exit
        ;;
    *)
        echo "usage: $0 [--build | --lan | --zip]" >&2
        exit 2
        ;;
esac

# The zip is the same whoever builds it: no compiler or flags of the
# caller's shell reach the build (a compiler cache may stand before the
# compilers: it changes no byte).
. scripts/without-build-flags.sh

# Debian's emscripten brings node and its own LLVM; its prebuilt library
# cache is used as it is, nothing is downloaded.
scripts/install-packages.sh cmake make emscripten python3
# Emscripten's own tools look for their node modules there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# Served on this machine alone, unless asked for the local network: then on
# the address the machine would send from to any other (asking sends
# nothing), looked up before the build so that a machine with no network
# says so at once.
address=127.0.0.1
if $lan; then
    address="$(python3 -c 'import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.connect(("192.0.2.1", 9))
print(s.getsockname()[0])' 2>/dev/null)" || address=""
    case "$address" in
        "" | 127.*)
            echo "web.sh: this machine has no address on a local network; connect it to the Wi-Fi first" >&2
            exit 1
            ;;
    esac
fi

emcmake cmake --preset web >/dev/null
nice cmake --build --preset web -j2 --target veltrisa_web_page
# The zip is made from what the build installs, at its root; those of an
# earlier version go first.
rm -f build-web/package/veltrisa-*-web.zip build-web/veltrisa-*-web.zip
(cd build-web && cpack -G ZIP -B package >/dev/null)
cp build-web/package/veltrisa-*-web.zip build-web/
zip="$(built_zip)"
echo "Built ${zip#"$PWD"/}"
$build_only && exit 0

site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cmake -E chdir "$site" cmake -E tar xf "$zip"

port="${VELTRISA_WEB_PORT:-8000}"
until python3 -c "import socket, sys; socket.socket().bind((sys.argv[1], int(sys.argv[2])))" "$address" "$port" 2>/dev/null; do
    port=$((port + 1))
done
if $lan; then
    echo "Veltrisa: on a phone or computer on the same Wi-Fi, open http://${address}:${port}/ (Ctrl+C stops the server)"
else
    echo "Veltrisa: open http://127.0.0.1:${port}/ (Ctrl+C stops the server)"
    # There the worker keeps a build for playing offline (docs/web.md).
    echo "After a rebuild, close every tab of the game before opening it again: until then it plays the build before."
fi
exec python3 scripts/web-server.py "$address" "$port" "$site" >/dev/null 2>&1
