#!/bin/sh
# Render every Veltrisa image from the sources in art/ into images/, and the
# status line's glyph atlas into src/view/text/.
# Needs: python3 (standard library only) and rsvg-convert (librsvg2-bin),
# with the DejaVu fonts (fonts-dejavu-core) for the panel and title lettering;
# the atlas script installs what it needs itself (see font/render-glyphs.sh).
# The PNGs are written by our own encoder with fixed settings, so running
# this again reproduces the committed images byte for byte.
set -eu
ART=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$ART")
OUT="$ROOT/images"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

svg() { # svg NAME WIDTH HEIGHT -> $WORK/NAME.png
    rsvg-convert -w "$2" -h "$3" "$ART/svg/$1.svg" -o "$WORK/$1.png"
}

for s in hornet jellyfish turtle kitten crown death; do svg "$s" 64 64; done
svg panel 256 320
svg title_back 800 480
svg title_front 800 480

cd "$ART/src"
export PYTHONDONTWRITEBYTECODE=1
python3 make_map.py "$OUT/maps.png"
python3 make_tiles.py "$WORK" "$OUT/tiles.png"
python3 make_gui.py "$WORK" "$OUT/gui.png"
python3 make_title.py "$WORK" "$OUT/tiles.png" "$OUT/maps.png" "$OUT/veltrisa.png"
echo "rendered: $(cd "$OUT" && ls *.png | tr '\n' ' ')"
"$ART/font/render-glyphs.sh"
