"""Compose a test board (12 x 12 mixed tiles over black, as the game draws
it) from a tile sheet, for looking at joins and seams. Not part of the
shipped images."""
import sys

import pngio

TERRAIN_CELL = {1: (0, 0), 2: (64, 0), 4: (0, 64), 5: (64, 64), 6: (128, 64)}


def board(sheet, grid, creatures=(), cursor=None, range_centre=None,
          origin=(0, 0), canvas=None):
    out = canvas or pngio.Image(800, 480, (0, 0, 0, 255))
    ox, oy = origin
    for d in range(23):
        for y in range(12):
            for x in range(11, -1, -1):
                if y - x + 11 != d:
                    continue
                code = grid[x][y]
                X = 32 * (x + y) + 16 + ox
                B = 16 * (y - x) + 192 + oy
                if code in TERRAIN_CELL:
                    sx, sy = TERRAIN_CELL[code]
                    out.paste(sheet, X, B, sx, sy, 64, 64)
                if cursor == (x, y):
                    out.paste(sheet, X, B, 128, 0, 64, 64)
                if range_centre and abs(x - range_centre[0]) < 2 \
                        and abs(y - range_centre[1]) < 2:
                    out.paste(sheet, X, B, 192, 0, 64, 64)
                for (cx, cy, species, crowned, dead) in creatures:
                    if (cx, cy) == (x, y):
                        out.paste(sheet, X, B, (species % 2) * 64,
                                  (species // 2 + 2) * 64, 64, 64)
                        if dead:
                            out.paste(sheet, X, B, 192, 128, 64, 64)
                        if crowned:
                            out.paste(sheet, X, B - 3, 128, 128, 64, 64)
    return out


def zoom(img, k):
    z = pngio.Image(img.w * k, img.h * k)
    for y in range(z.h):
        for x in range(z.w):
            z.set(x, y, img.get(x // k, y // k))
    return z


if __name__ == "__main__":
    sheet = pngio.load(sys.argv[1])
    mp = pngio.load(sys.argv[2])
    left, top = int(sys.argv[3]), int(sys.argv[4])
    codes = {(0, 140, 151, 255): 1, (97, 93, 17, 255): 2,
             (116, 133, 140, 255): 4, (53, 53, 74, 255): 5,
             (202, 179, 87, 255): 6}
    grid = [[codes.get(mp.get(left + x, top + y), 1) for y in range(12)]
            for x in range(12)]
    crs = [(3, 4, 0, False, False), (5, 6, 1, True, False), (8, 2, 2, False, False),
           (6, 9, 3, True, False), (9, 8, 2, False, True), (2, 9, 3, False, False),
           (7, 4, 0, False, True), (10, 10, 1, False, False)]
    out = board(sheet, grid, crs, cursor=(4, 7), range_centre=(8, 6))
    pngio.save(out, sys.argv[5])
