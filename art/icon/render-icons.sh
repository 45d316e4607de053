#!/usr/bin/env bash
# Renders the game's icon from veltrisa-icon.svg: the PNG the game puts on
# its window (images/icon-64.png), the sizes a desktop's icon theme asks
# for (art/icon/veltrisa-<size>.png, installed into the hicolor theme), and
# the Windows icon (art/icon/veltrisa.ico: those sizes and 16 and 24 for
# Explorer's small views, built into veltrisa.exe), and the web app's icons
# (art/icon/web/: 192 and 512 px, and a maskable one whose picture keeps to
# the safe zone; make_web_icons.py). The files are committed; run this again
# after changing the drawing.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
source_svg="$here/veltrisa-icon.svg"

if ! command -v rsvg-convert >/dev/null; then
    echo "render-icons.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
    exit 1
fi

for size in 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$here/veltrisa-$size.png" "$source_svg"
done
mkdir -p "$repo/images"
cp "$here/veltrisa-64.png" "$repo/images/icon-64.png"

small="$(mktemp -d)"
trap 'rm -rf "$small"' EXIT
for size in 16 24; do
    rsvg-convert --width "$size" --height "$size" --output "$small/veltrisa-$size.png" "$source_svg"
done
python3 "$here/make_ico.py" "$here/veltrisa.ico" "$small"/veltrisa-{16,24}.png "$here"/veltrisa-{32,48,64,128,256}.png

# 368 px is the largest the drawing is that keeps inside the maskable icon's
# safe zone (make_web_icons.py checks it).
for size in 192 512 368; do
    rsvg-convert --width "$size" --height "$size" --output "$small/veltrisa-$size.png" "$source_svg"
done
mkdir -p "$here/web"
python3 "$here/make_web_icons.py" "$here/web" "$small"/veltrisa-{192,512,368}.png
echo "Rendered icons into $here and $repo/images/icon-64.png"
