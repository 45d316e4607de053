"""Assemble images/tiles.png: terrain blocks, highlights, creatures, markers
and the keyboard's two marks.

Usage: make_tiles.py RENDER_DIR OUT.png
RENDER_DIR holds the 64 x 64 PNGs rendered from the SVG sources
(hornet, jellyfish, turtle, kitten, crown, death).
"""
import os
import sys

import pngio
import terrain

# (column, row) -> what the cell holds
LAYOUT = {
    (0, 0): terrain.sea,
    (1, 0): terrain.forest,
    (2, 0): terrain.cursor,
    (3, 0): terrain.range_mark,
    (0, 1): terrain.rock,
    (1, 1): terrain.slate,
    (2, 1): terrain.sand,
    (3, 1): terrain.keyboard_cursor,
    (0, 2): "hornet",
    (1, 2): "jellyfish",
    (2, 2): "crown",
    (3, 2): "death",
    (0, 3): "turtle",
    (1, 3): "kitten",
    (3, 3): terrain.focus_ring,
}


def main(render_dir, out):
    sheet = pngio.Image(256, 256)
    for (col, row), what in LAYOUT.items():
        if callable(what):
            cell = what()
        else:
            path = os.path.join(render_dir, what + ".png")
            if not os.path.exists(path):
                continue
            cell = pngio.load(path)
            assert (cell.w, cell.h) == (64, 64), path
        sheet.paste(cell, col * 64, row * 64, over=False)
    pngio.save(sheet, out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
