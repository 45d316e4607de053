#!/usr/bin/env bash
# Renders the status line's glyph atlas from DejaVu Sans Condensed: printable
# ASCII at 30 pixels, autohinted and antialiased, packed with a transparent
# pixel around each glyph. Writes the two files the game builds in, both
# committed:
#   src/view/text/status-glyphs.png  white, alpha = coverage
#   src/view/text/StatusGlyphs.cpp   where each glyph lies in the atlas, its
#                                    bearing, height above the baseline,
#                                    advance, and the font's kerning pairs
# The game itself needs neither FreeType nor the font. Running this again on
# the same Debian release gives the same files byte for byte; another
# FreeType may hint a pixel differently, which the diff then shows.
# Needs (installed when missing): g++, pkg-config, libfreetype-dev,
# fonts-dejavu-extra and python3.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
pixel_size=30
# 256 columns pack the glyphs into about as few pixels as any width does.
atlas_width=256
out="$repo/src/view/text"

"$repo/scripts/install-packages.sh" g++ pkg-config libfreetype-dev fonts-dejavu-extra python3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config's flags are meant to split
g++ -std=c++17 -O2 -Wall -Wextra -Wpedantic $(pkg-config --cflags freetype2) "$here/render_glyphs.cpp" \
    $(pkg-config --libs freetype2) -o "$work/render_glyphs"
mkdir -p "$out"
"$work/render_glyphs" "$font" "$pixel_size" "$atlas_width" "$work/coverage.pgm" "$out/StatusGlyphs.cpp"
PYTHONDONTWRITEBYTECODE=1 python3 "$here/write_atlas.py" "$work/coverage.pgm" "$out/status-glyphs.png"
echo "rendered: $out/status-glyphs.png ($(wc -c <"$out/status-glyphs.png") bytes) and $out/StatusGlyphs.cpp"
