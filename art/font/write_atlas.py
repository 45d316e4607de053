"""Turn the glyph renderer's coverage into the atlas PNG the game embeds.

Usage: write_atlas.py COVERAGE.pgm OUT.png

Every pixel is white; its alpha is the glyph's coverage. The game colours
the line by multiplying the atlas with the line's colour, so white keeps
that colour exact where a glyph covers a whole pixel.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
import pngio  # noqa: E402


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1  # the one whitespace byte before the pixels
    assert fields[0] == b"P5" and fields[3] == b"255", path
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + w * h]
    assert len(pixels) == w * h, path
    return w, h, pixels


def main():
    coverage_path, out_path = sys.argv[1:3]
    w, h, coverage = read_pgm(coverage_path)
    img = pngio.Image(w, h, (255, 255, 255, 0))
    img.px[3::4] = coverage
    pngio.save(img, out_path)


if __name__ == "__main__":
    main()
