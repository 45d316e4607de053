"""Pixel-exact terrain blocks and tile highlights for Veltrisa's board.

Every block is a 64 x 64 cell: a 64 x 32 diamond top face centred on the
cell's point (32, 32) and two 16-pixel side faces below it. Edges are hard
(no antialiasing), so neighbouring blocks join without seams.
"""
import pngio

CELL = 64


def top_span(y):
    """x range [x0, x1] of the top diamond on cell row y, or None."""
    j = y - 16
    if j < 0 or j > 31:
        return None
    half = 2 * (j + 1) if j < 16 else 2 * (32 - j)
    return 32 - half, 32 + half - 1


def in_top(x, y):
    s = top_span(y)
    return s is not None and s[0] <= x <= s[1]


def top_bottom(x):
    """Lowest row of the top face in column x."""
    xx = x if x < 32 else 63 - x
    return 16 + (xx + 32) // 2


def side_of(x, y):
    """'L' or 'R' when (x, y) lies on a side face, else None; with depth."""
    b = top_bottom(x)
    if b < y <= b + 16:
        return ("L" if x < 32 else "R"), y - b
    return None, 0


def hash2(x, y, salt):
    h = (x * 73856093) ^ (y * 19349663) ^ (salt * 83492791)
    h = (h * 2654435761) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 2246822519) & 0xFFFFFFFF
    h ^= h >> 13
    return (h & 0xFFFF) / 65536.0


def shade(c, d):
    return tuple(max(0, min(255, v + d)) for v in c[:3]) + (255,)


def mix(a, b, t):
    return tuple(int(round(a[i] * (1 - t) + b[i] * t)) for i in range(3)) + (255,)


def in_face(x, y):
    """Top face pixel that stays visible on the board: the two blocks in
    front (drawn later, 32 px to either side and 16 px lower) cover the
    diamond's bottom rim, so rims and highlights are drawn inside this."""
    return in_top(x, y) and not in_top(x - 32, y - 16) \
        and not in_top(x + 32, y - 16)


def is_upper_edge(x, y):
    """Top face pixel on its upper-left or upper-right rim."""
    return in_top(x, y) and not in_top(x, y - 1)


def is_lower_edge(x, y):
    return in_face(x, y) and not in_face(x, y + 1)


class Block:
    """Helper to paint one terrain block."""

    def __init__(self, top, left, right, salt, rim=14):
        self.img = pngio.Image(CELL, CELL)
        self.salt = salt
        for y in range(CELL):
            for x in range(CELL):
                if in_top(x, y):
                    c = top
                    n = hash2(x, y, salt)
                    if n < 0.10:
                        c = shade(top, -8)
                    elif n > 0.92:
                        c = shade(top, 7)
                    self.img.set(x, y, c)
                else:
                    side, depth = side_of(x, y)
                    if side:
                        base = left if side == "L" else right
                        self.img.set(x, y, base)
        # soft rim light on the upper edges, a little shade on the lower
        for y in range(CELL):
            for x in range(CELL):
                if is_upper_edge(x, y):
                    self.img.set(x, y, shade(self.img.get(x, y), rim))
                elif is_lower_edge(x, y):
                    self.img.set(x, y, shade(self.img.get(x, y), -rim))

    def top(self, x, y, c):
        if in_top(x, y):
            self.img.set(x, y, c)

    def side(self, x, y, c):
        if side_of(x, y)[0]:
            self.img.set(x, y, c)

    def side_rows(self, depth_from, depth_to, colour_l, colour_r):
        for x in range(CELL):
            b = top_bottom(x)
            for d in range(depth_from, depth_to + 1):
                self.img.set(x, b + d, colour_l if x < 32 else colour_r)

    def side_speckle(self, salt, density, dl, dr, depth_min=1):
        for x in range(CELL):
            b = top_bottom(x)
            for d in range(depth_min, 17):
                if hash2(x, d, salt) < density:
                    c = self.img.get(x, b + d)
                    self.img.set(x, b + d, shade(c, dl if x < 32 else dr))


def sea():
    top = (0, 140, 151)
    b = Block(top, (0, 104, 122), (0, 84, 104), 11, rim=6)
    light = (52, 180, 184, 255)
    foam = (196, 240, 232, 255)
    deep = (0, 122, 136, 255)
    # gentle swell: shaded bands running along the diamond
    for y in range(16, 48):
        for x in range(64):
            if in_top(x, y) and ((x // 2 + y) % 12) in (0,) and hash2(x, y, 5) < 0.7:
                b.top(x, y, deep)
    # little wave crests: "‿" arcs with a foam tip
    for cx, cy in ((18, 27), (38, 22), (44, 35), (26, 39), (10, 33), (53, 29)):
        for dx, dy in ((-3, -1), (-2, 0), (-1, 0), (0, 0), (1, 0), (2, -1)):
            b.top(cx + dx, cy + dy, light)
        b.top(cx + 3, cy - 2, foam)
        b.top(cx - 4, cy - 2, light)
    for cx, cy in ((31, 30), (22, 21), (48, 41)):
        b.top(cx, cy, foam)
    # side: deeper water with a lighter band just under the surface
    b.side_rows(1, 2, (20, 128, 142, 255), (8, 108, 124, 255))
    b.side_rows(12, 16, (0, 86, 104, 255), (0, 70, 88, 255))
    b.side_speckle(3, 0.08, 14, 12, 3)
    return b.img


def forest():
    ground = (97, 93, 17)
    b = Block(ground, (104, 78, 38), (84, 62, 30), 22)
    dark = (58, 62, 10, 255)
    mid = (112, 122, 26, 255)
    hi = (150, 160, 48, 255)
    shadow = (74, 72, 12, 255)
    # grass lip on the sides, then earth with stones
    b.side_rows(1, 3, (88, 84, 16, 255), (72, 68, 12, 255))
    b.side_speckle(8, 0.10, -16, -14, 5)
    b.side_speckle(9, 0.05, 22, 16, 6)
    tufts = ((32, 22, 5), (19, 29, 5), (45, 30, 5), (31, 35, 6), (12, 36, 3),
             (52, 37, 3), (40, 41, 3), (24, 42, 3))
    for cx, cy, r in tufts:
        for y in range(cy - r - 1, cy + r + 3):
            for x in range(cx - r - 1, cx + r + 3):
                dx, dy = x - cx - 1, (y - cy - 2) * 1.4
                if dx * dx + dy * dy <= r * r:
                    b.top(x, y, shadow)
    for cx, cy, r in tufts:
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                dx, dy = x - cx, (y - cy) * 1.15
                d2 = dx * dx + dy * dy
                if d2 <= r * r:
                    if d2 >= (r - 1) * (r - 1) and (dx > 0 or dy > 0):
                        c = dark
                    elif dx + dy < -r * 0.5:
                        c = hi
                    else:
                        c = mid
                    if hash2(x, y, 31) < 0.12 and c == mid:
                        c = hi
                    b.top(x, y, c)
    return b.img


def rock():
    top = (116, 133, 140)
    b = Block(top, (98, 112, 120), (78, 90, 98), 33)
    light = (160, 174, 180, 255)
    dark = (84, 97, 106, 255)
    # pebbles: a light stone with a dark underside
    for cx, cy, w in ((20, 26, 3), (36, 20, 2), (50, 34, 2), (28, 36, 2),
                      (14, 34, 2), (38, 41, 2), (54, 29, 1), (26, 22, 1)):
        for x in range(cx - w, cx + w + 1):
            b.top(x, cy - 1, light if abs(x - cx) < w else top + (255,))
            b.top(x, cy, shade(top, 18))
            b.top(x, cy + 1, dark)
        b.top(cx - w, cy - 1, shade(top, 8))
    # cracks in the bedrock
    for pts in (((30, 28), (31, 29), (32, 29), (33, 30), (34, 30), (35, 31)),
                ((46, 21), (47, 22), (47, 23), (48, 24)),
                ((18, 40), (19, 40), (20, 41), (21, 41))):
        for x, y in pts:
            b.top(x, y, dark)
    # a weathered boulder with its shadow
    for y in range(26, 34):
        for x in range(32, 44):
            dx, dy = (x - 37.5) / 5.5, (y - 29.5) / 3.8
            if dx * dx + dy * dy <= 1.0:
                c = (176, 188, 192, 255) if dx + dy < -0.6 else \
                    ((138, 152, 158, 255) if dx + dy < 0.5 else (96, 110, 118, 255))
                b.top(x, y, c)
            elif (x - 38.5) ** 2 / 36 + (y - 31.5) ** 2 / 9 <= 1.0:
                b.top(x, y, (90, 104, 112, 255))
    # a tuft of hardy grass between the stones
    for x, y in ((22, 38), (23, 37), (24, 38), (25, 36), (26, 38), (24, 39), (23, 39), (25, 39)):
        b.top(x, y, (112, 128, 48, 255) if y < 39 else (84, 98, 40, 255))
    b.top(25, 36, (150, 166, 70, 255))
    # strata on the sides
    b.side_rows(5, 5, (88, 100, 108, 255), (70, 80, 88, 255))
    b.side_rows(11, 11, (88, 100, 108, 255), (70, 80, 88, 255))
    b.side_speckle(4, 0.08, 18, 14, 1)
    return b.img


def slate():
    top = (53, 53, 74)
    b = Block(top, (58, 58, 80), (40, 40, 58), 44)
    lit = (92, 92, 120, 255)
    dim = (36, 36, 52, 255)
    snow = (222, 226, 238, 255)
    # three crags: lit left flank, dim right flank, snowy tip
    for px, py, h in ((30, 20, 11), (17, 30, 7), (46, 30, 8)):
        for dy in range(h + 1):
            y = py + dy
            half = dy
            for x in range(px - half, px + half + 1):
                if x <= px:
                    c = lit if x > px - half or dy == 0 else shade(lit, -10)
                else:
                    c = dim
                if dy <= 1:
                    c = snow
                elif dy == 2 and abs(x - px) <= 1:
                    c = snow if x <= px else (190, 196, 214, 255)
                b.top(x, y, c)
    for x, y in ((26, 40), (27, 40), (40, 42), (12, 40), (52, 37)):
        b.top(x, y, lit)
        b.top(x + 1, y + 1, dim)
    b.side_speckle(6, 0.10, 20, 16, 1)
    b.side_speckle(7, 0.06, -14, -12, 1)
    return b.img


def sand():
    top = (202, 179, 87)
    b = Block(top, (190, 160, 78), (160, 132, 64), 55)
    ripple = (226, 208, 124, 255)
    dot = (172, 148, 68, 255)
    # wind ripples running across the dune
    for sx, sy in ((12, 30), (22, 24), (34, 20), (30, 33), (42, 28),
                   (20, 38), (44, 39), (52, 33)):
        for i in range(5):
            b.top(sx + i, sy + (i // 2) - (1 if i >= 4 else 0), ripple)
        b.top(sx + 1, sy + 1, shade(top, -10))
    for x, y in ((16, 27), (27, 29), (38, 35), (48, 30), (33, 41), (25, 34), (40, 22)):
        b.top(x, y, dot)
    # a tiny pink shell
    for x, y in ((36, 30), (37, 30), (35, 31), (36, 31), (37, 31), (38, 31)):
        b.top(x, y, (236, 150, 126, 255))
    b.top(36, 32, (190, 106, 92, 255))
    b.top(37, 32, (190, 106, 92, 255))
    b.side_rows(1, 1, (212, 184, 96, 255), (176, 148, 72, 255))
    b.side_speckle(5, 0.12, -16, -14, 2)
    return b.img


def highlight(fill, rim, inner, dots=None):
    """A translucent diamond over the visible top face with a two-pixel rim."""
    img = pngio.Image(CELL, CELL)
    for y in range(CELL):
        for x in range(CELL):
            if not in_face(x, y):
                continue

            def inside(k):
                return all(in_face(x + dx, y + dy) for dx, dy in
                           ((k, 0), (-k, 0), (0, k), (0, -k)))
            if not inside(1):
                img.set(x, y, rim)
            elif not inside(2):
                img.set(x, y, inner)
            elif dots and y % 2 == 0 and (x + y) % 4 == 0:
                img.set(x, y, dots)
            else:
                img.set(x, y, fill)
    return img


def cursor():
    """Where the mouse points: a bright gold rim with a pale glow."""
    return highlight((255, 255, 214, 72), (255, 226, 64, 255),
                     (255, 255, 255, 190))


def range_mark():
    """Tiles within reach of an action: a warm red tint."""
    return highlight((255, 80, 48, 52), (255, 84, 56, 240),
                     (255, 196, 170, 130), dots=(255, 120, 80, 200))


# The keyboard's marks: a dark band on either side of a bright one, so that
# one of them stands out on every terrain, light or dark, and the ring reads
# by its shape as well as by its colours.
KEY_DARK = (14, 12, 34, 255)
KEY_BRIGHT = (236, 252, 255, 255)


def keyboard_cursor():
    """Where the keys point: a thick ring inside the visible top face, dark,
    bright, dark from the rim in, its middle left clear for the terrain and
    the creature."""
    img = pngio.Image(CELL, CELL)
    bands = (KEY_DARK, KEY_DARK, KEY_BRIGHT, KEY_BRIGHT, KEY_BRIGHT, KEY_DARK)
    for y in range(CELL):
        for x in range(CELL):
            if not in_face(x, y):
                continue
            for depth, colour in enumerate(bands):
                if not all(in_face(x + dx, y + dy) for dx, dy in
                           ((depth + 1, 0), (-depth - 1, 0), (0, depth + 1), (0, -depth - 1))):
                    img.set(x, y, colour)
                    break
    return img


FOCUS_WIDTH = 41
FOCUS_HEIGHT = 40


def focus_ring():
    """The panel's focused button: a square ring 4 pixels wide around a
    33 x 32 button, dark, bright, bright, dark from the outside in, at the
    cell's top-left corner."""
    img = pngio.Image(CELL, CELL)
    bands = (KEY_DARK, KEY_BRIGHT, KEY_BRIGHT, KEY_DARK)
    for y in range(FOCUS_HEIGHT):
        for x in range(FOCUS_WIDTH):
            depth = min(x, y, FOCUS_WIDTH - 1 - x, FOCUS_HEIGHT - 1 - y)
            if depth < len(bands):
                img.set(x, y, bands[depth])
    return img
