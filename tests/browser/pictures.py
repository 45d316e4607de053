"""RGBA pictures for the browser test: PNGs read and written (8-bit RGBA,
as the game's test support writes them), and how far a frame is from one."""

import struct
import zlib


class Picture:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = bytes(pixels)  # RGBA, rows top to bottom

    @staticmethod
    def from_gl(width, height, bottom_up):
        """GL's read-back counts rows from the bottom."""
        row = width * 4
        rows = [bottom_up[y * row:(y + 1) * row] for y in range(height)]
        return Picture(width, height, b"".join(reversed(rows)))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGBA without interlace is read here")
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray(stride * height)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        # The game's test pictures are written unfiltered, read here at
        # zlib's speed; any other filter is undone byte by byte.
        for x in range(stride if kind != 0 else 0):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                line[x] = (line[x] + _paeth(left, up, corner)) & 255
        out[y * stride:(y + 1) * stride] = line
        previous = line
    return Picture(width, height, out)


def write_png(picture, path):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = picture.width * 4
    raw = b"".join(b"\0" + picture.pixels[y * stride:(y + 1) * stride] for y in range(picture.height))
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) +
                chunk(b"IEND", b""))


class Difference:
    """How a frame differs from a picture, as counted in the page: pixels
    exactly alike, pixels with no channel off by more than one, and the
    largest channel step."""

    def __init__(self, pixels, exact, within_one, largest):
        self.pixels = pixels
        self.exact = exact
        self.within_one = within_one
        self.largest = largest

    def identical(self):
        return self.exact == self.pixels

    def close(self):
        return self.within_one == self.pixels

    def __str__(self):
        return (f"{self.exact} of {self.pixels} pixels exact ({100.0 * self.exact / self.pixels:.3f} %), "
                f"{self.pixels - self.within_one} off by more than 1, largest step {self.largest}")
