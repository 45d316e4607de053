"""Packs square PNG icons into one Windows .ico file.

    python3 make_ico.py OUT.ico ICON.png [ICON.png ...]

Each picture is stored as the PNG it is (Windows reads PNG entries since
Vista), so the .ico holds exactly the pixels rsvg-convert drew at each size,
and the same PNGs always give the same bytes. Sizes up to 256 pixels.
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, name):
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG")
    width, height = struct.unpack(">II", data[16:24])
    bit_depth, colour_type = data[24], data[25]
    if width != height or not 1 <= width <= 256:
        sys.exit(f"make_ico.py: {name} is {width} x {height}; icons are square, 256 at most")
    if (bit_depth, colour_type) != (8, 6):
        sys.exit(f"make_ico.py: {name} is not 8-bit RGBA")
    return width


def main(out_path, png_paths):
    pictures = []
    for path in png_paths:
        with open(path, "rb") as f:
            data = f.read()
        pictures.append((png_size(data, path), data))
    pictures.sort(key=lambda picture: picture[0])

    # The header, one 16-byte entry per picture, then the pictures.
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, data in pictures:
        side = size % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out_path, "wb") as f:
        f.write(header + entries + b"".join(data for _, data in pictures))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
