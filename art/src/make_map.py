"""Veltrisa's terrain map: a seeded archipelago in the five terrain colours.

Every pixel is one tile of terrain. The game reads a random 12 x 12 window
of it for each new world, so islands are kept small and many: almost any
window shows both land and sea.
"""
import math
import sys

import pngio

SIZE = 256
SEED = 7
PERIODS = (12, 6, 3)
SEA_SHARE = 0.50

SEA = (0, 140, 151, 255)
FOREST = (97, 93, 17, 255)
ROCK = (116, 133, 140, 255)
SLATE = (53, 53, 74, 255)
SAND = (202, 179, 87, 255)


def hash01(ix, iy, salt):
    """Deterministic pseudo-random value in [0, 1) for a lattice point."""
    h = (ix * 374761393 + iy * 668265263 + salt * 2246822519 + SEED * 3266489917)
    h &= 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return h / 4294967296.0


def value_noise(x, y, period, salt):
    """Smooth value noise that wraps around the map edges."""
    cells = SIZE // period
    fx, fy = x / period, y / period
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx = tx * tx * (3 - 2 * tx)
    ty = ty * ty * (3 - 2 * ty)

    def v(a, b):
        return hash01(a % cells, b % cells, salt)
    top = v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx
    bot = v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx
    return top * (1 - ty) + bot * ty


def fbm(x, y, periods, salt):
    total, weight = 0.0, 0.0
    amp = 1.0
    for i, p in enumerate(periods):
        total += amp * value_noise(x, y, p, salt + i)
        weight += amp
        amp *= 0.5
    return total / weight


def build():
    height = [[0.0] * SIZE for _ in range(SIZE)]
    moist = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            height[y][x] = fbm(x, y, PERIODS, 10)
            moist[y][x] = fbm(x, y, (32, 8), 50)
    # sea level at a fixed share of the map: half of it is sea
    flat = sorted(v for row in height for v in row)
    sea_level = flat[int(len(flat) * SEA_SHARE)]
    peak_level = flat[int(len(flat) * 0.955)]
    slope_level = flat[int(len(flat) * 0.915)]
    grid = [[SEA] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            h = height[y][x]
            if h < sea_level:
                continue
            if h >= peak_level:
                grid[y][x] = SLATE          # mountain tops
            elif h >= slope_level:
                grid[y][x] = ROCK           # bare slopes around them
            elif h < sea_level + 0.012:
                grid[y][x] = SAND
            elif moist[y][x] > 0.35:
                grid[y][x] = FOREST
            else:
                grid[y][x] = ROCK           # dry stony heath
    # smooth away lone specks: a pixel whose four neighbours agree on
    # another land colour takes theirs
    for y in range(SIZE):
        for x in range(SIZE):
            around = {grid[(y + dy) % SIZE][(x + dx) % SIZE]
                      for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))}
            if len(around) == 1:
                only = next(iter(around))
                if only != grid[y][x] and only != SEA and grid[y][x] != SEA:
                    grid[y][x] = only
    # mountains rise from a rim of bare rock
    rim = [(x, y) for y in range(SIZE) for x in range(SIZE)
           if grid[y][x] in (FOREST, SAND) and any(
               grid[(y + dy) % SIZE][(x + dx) % SIZE] == SLATE
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
    for x, y in rim:
        grid[y][x] = ROCK
    # beaches: land touching the sea is sand, unless it is a mountain
    beach = []
    for y in range(SIZE):
        for x in range(SIZE):
            if grid[y][x] in (SEA, SLATE, SAND):
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if grid[(y + dy) % SIZE][(x + dx) % SIZE] == SEA:
                    beach.append((x, y))
                    break
    for x, y in beach:
        grid[y][x] = SAND
    return grid


def land_and_sea_share(grid, origins=132, window=12):
    both = 0
    for top in range(origins):
        for left in range(origins):
            land = sea = False
            for y in range(top, top + window):
                for x in range(left, left + window):
                    if grid[y][x] == SEA:
                        sea = True
                    else:
                        land = True
                if land and sea:
                    break
            both += land and sea
    return both / (origins * origins)


def main(out):
    grid = build()
    img = pngio.Image(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            img.set(x, y, grid[y][x])
    pngio.save(img, out)
    print("maps.png: %.1f%% of 12x12 windows show land and sea"
          % (100 * land_and_sea_share(grid)))


if __name__ == "__main__":
    main(sys.argv[1])
