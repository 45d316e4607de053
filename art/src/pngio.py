"""Tiny RGBA image helper for the Veltrisa art scripts.

Reads the 8-bit PNGs that rsvg-convert writes and writes our own PNGs
with a fixed zlib level and no metadata chunks, so that every render of
the art is byte for byte the same.
"""
import struct
import zlib


class Image:
    """An RGBA picture: w x h pixels, 4 bytes each, rows top to bottom."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w = w
        self.h = h
        self.px = bytearray(bytes(fill) * (w * h))

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return tuple(self.px[i:i + 4])

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            self.px[i:i + 4] = bytes(c if len(c) == 4 else (*c, 255))

    def blend(self, x, y, c):
        """Paint colour c (r, g, b, a) over pixel (x, y), straight alpha."""
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        sa = c[3]
        if sa == 0:
            return
        i = (y * self.w + x) * 4
        if sa == 255:
            self.px[i:i + 4] = bytes(c)
            return
        dr, dg, db, da = self.px[i:i + 4]
        # out alpha in 0..255*255 units
        oa = sa * 255 + da * (255 - sa)
        if oa == 0:
            self.px[i:i + 4] = b"\0\0\0\0"
            return
        w_s = sa * 255
        w_d = da * (255 - sa)
        self.px[i] = (c[0] * w_s + dr * w_d + oa // 2) // oa
        self.px[i + 1] = (c[1] * w_s + dg * w_d + oa // 2) // oa
        self.px[i + 2] = (c[2] * w_s + db * w_d + oa // 2) // oa
        self.px[i + 3] = (oa + 127) // 255

    def paste(self, src, dx, dy, sx=0, sy=0, w=None, h=None, over=True):
        """Copy (over=False) or alpha-blend (over=True) a rectangle of src."""
        w = src.w - sx if w is None else w
        h = src.h - sy if h is None else h
        for y in range(h):
            ty = dy + y
            if not 0 <= ty < self.h:
                continue
            for x in range(w):
                tx = dx + x
                if not 0 <= tx < self.w:
                    continue
                c = src.get(sx + x, sy + y)
                if over:
                    self.blend(tx, ty, c)
                else:
                    self.set(tx, ty, c)

    def crop(self, x0, y0, w, h):
        out = Image(w, h)
        out.paste(self, 0, 0, x0, y0, w, h, over=False)
        return out


def _chunk(kind, data):
    c = struct.pack(">I", len(data)) + kind + data
    return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def save(img, path, rgb=False):
    """Write img as PNG (RGBA, or RGB when rgb=True), deterministically."""
    bpp = 3 if rgb else 4
    raw = bytearray()
    prev = bytearray(img.w * bpp)
    for y in range(img.h):
        row = img.px[y * img.w * 4:(y + 1) * img.w * 4]
        if rgb:
            row = bytearray(b for i, b in enumerate(row) if i % 4 != 3)
        up = bytearray((row[i] - prev[i]) & 255 for i in range(len(row)))
        sub = bytearray((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255
                        for i in range(len(row)))

        def cost(r):
            return sum(b if b < 128 else 256 - b for b in r)
        best = min(((cost(row), 0, row), (cost(sub), 1, sub),
                    (cost(up), 2, up)), key=lambda t: (t[0], t[1]))
        raw.append(best[1])
        raw += best[2]
        prev = row
    ihdr = struct.pack(">IIBBBBB", img.w, img.h, 8, 2 if rgb else 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + \
        _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def load(path):
    """Read an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos = 8
    idat = b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, inter = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and inter == 0, path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    img = Image(w, h)
    prev = bytearray(stride)
    p = 0
    for y in range(h):
        ft = raw[p]
        line = bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + b) & 255
            elif ft == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ft == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        for x in range(w):
            s = line[x * bpp:x * bpp + bpp]
            img.set(x, y, tuple(s) if bpp == 4 else (*s, 255))
        prev = line
    return img
