"""Assemble images/veltrisa.png, the title screen.

Usage: make_title.py RENDER_DIR TILES.png MAPS.png OUT.png
The sky and sea come from title_back.svg, then a little island is built
from the game's own tile sheet, then title_front.svg adds the name and
the invitation.
"""
import os
import sys

import pngio
import preview

# the island, one string per board row y; letters across are x = 0..8
ISLAND = [
    "sssssssss",
    "sddsssdss",
    "sdffdddds",
    "sdfrrffds",
    "sdfrmrfds",
    "ssdfrffds",
    "sddfffdss",
    "ssdddddss",
    "sssssssss",
]
CODE = {"s": 1, "f": 2, "r": 4, "m": 5, "d": 6}
SIZE = len(ISLAND)

# (x, y, species, crowned, dead)
CREATURES = [
    (5, 5, 3, True, False),   # the crowned kitten in the woods
    (1, 6, 2, False, False),  # a turtle on the beach
    (4, 8, 1, False, False),  # a jellyfish in the shallows
    (3, 3, 0, False, False),  # a hornet over the hills
    (7, 5, 2, False, False),  # another turtle
    (6, 2, 3, False, False),  # another kitten
    (0, 2, 1, False, False),  # a jellyfish out at sea
    (7, 1, 0, False, False),  # a hornet by the shore
]


def main(render_dir, tiles, maps, out):
    sheet = pngio.load(tiles)
    canvas = pngio.load(os.path.join(render_dir, "title_back.png"))
    # laid out like the game's board (tiles beyond the island stay empty),
    # centred under the name
    full = [[0] * 12 for _ in range(12)]
    for x in range(SIZE):
        for y in range(SIZE):
            full[x][y] = CODE[ISLAND[y][x]]
    preview.board(sheet, full, CREATURES, origin=(112 - 16, 270 - 192),
                  canvas=canvas)
    front = pngio.load(os.path.join(render_dir, "title_front.png"))
    canvas.paste(front, 0, 0)
    for i in range(3, len(canvas.px), 4):
        canvas.px[i] = 255
    pngio.save(canvas, out, rgb=True)


if __name__ == "__main__":
    main(*sys.argv[1:5])
