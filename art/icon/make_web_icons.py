"""The web app's icons, from renders of veltrisa-icon.svg:

    python3 make_web_icons.py OUT_FOLDER RENDER_192.png RENDER_512.png RENDER_FOR_MASKABLE.png

  veltrisa-192.png, veltrisa-512.png   the icon on a clear ground, as drawn
  veltrisa-maskable-512.png            the icon on a full square of deep sea,
                                       all of it inside the safe zone (the
                                       centred circle of 40% of the size's
                                       radius that every launcher's mask keeps)

The last render is the icon at the size it takes inside the maskable one:
this script says so and stops if any of its drawn pixels would fall outside
the safe zone. A phone's first visit loads these, so each is written with at
most 256 colours (an indexed PNG, a quarter of the bytes): the icon's flat
fills and outlines keep their exact colours, and only its few hundred
gradient and edge shades are merged.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
import pngio  # noqa: E402

MASKABLE_SIZE = 512
SAFE_RADIUS = 0.4
# The deep sea of the icon's own outline: the ground a launcher's mask cuts.
GROUND = (0x00, 0x46, 0x58, 255)


def merged_palette(pixels, limit=256):
    """At most `limit` colours for the (r, g, b, a) counts given: the box of
    colours with the widest spread along any channel (weighted by how many
    pixels it covers) is cut at its median until there are enough boxes;
    each box's colour is its pixels' mean."""
    boxes = [sorted(pixels.items())]

    def spread(box):
        widest = max(max(c[i] for c, _ in box) - min(c[i] for c, _ in box) for i in range(4))
        return widest * sum(n for _, n in box) if len(box) > 1 else -1

    while len(boxes) < limit:
        box = max(boxes, key=spread)
        if spread(box) <= 0:
            break
        boxes.remove(box)
        channel = max(range(4), key=lambda i: max(c[i] for c, _ in box) - min(c[i] for c, _ in box))
        box.sort(key=lambda entry: (entry[0][channel], entry[0]))
        half, seen, cut = sum(n for _, n in box) / 2, 0, 1
        for cut, (_, n) in enumerate(box[:-1], start=1):
            seen += n
            if seen >= half:
                break
        boxes += [box[:cut], box[cut:]]
    palette, index = [], {}
    for box in sorted(boxes):
        total = sum(n for _, n in box)
        palette.append(tuple((sum(c[i] * n for c, n in box) + total // 2) // total for i in range(4)))
        for colour, _ in box:
            index[colour] = len(palette) - 1
    return palette, index


def save_indexed(image, path):
    counts = {}
    for i in range(0, len(image.px), 4):
        colour = tuple(image.px[i:i + 4])
        counts[colour] = counts.get(colour, 0) + 1
    palette, index = merged_palette(counts)
    raw = bytearray()
    for y in range(image.h):
        raw.append(0)
        row = image.px[y * image.w * 4:(y + 1) * image.w * 4]
        raw += bytes(index[tuple(row[i:i + 4])] for i in range(0, len(row), 4))
    header = struct.pack(">IIBBBBB", image.w, image.h, 8, 3, 0, 0, 0)
    chunks = [(b"IHDR", header), (b"PLTE", b"".join(bytes(c[:3]) for c in palette))]
    if any(c[3] != 255 for c in palette):
        chunks.append((b"tRNS", bytes(c[3] for c in palette)))
    chunks += [(b"IDAT", zlib.compress(bytes(raw), 9)), (b"IEND", b"")]
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + b"".join(pngio._chunk(kind, data) for kind, data in chunks))


def maskable(icon):
    """The icon centred on the ground, or a stop naming how far it reaches."""
    out = pngio.Image(MASKABLE_SIZE, MASKABLE_SIZE, GROUND)
    left = top = (MASKABLE_SIZE - icon.w) // 2
    centre, limit = MASKABLE_SIZE / 2, SAFE_RADIUS * MASKABLE_SIZE
    for y in range(icon.h):
        for x in range(icon.w):
            if icon.get(x, y)[3] and ((left + x + 0.5 - centre) ** 2 + (top + y + 0.5 - centre) ** 2) > limit ** 2:
                sys.exit(f"make_web_icons.py: the {icon.w} px icon reaches past the maskable icon's safe zone "
                         f"(radius {limit:g} px) at its pixel {x}, {y}: render it smaller")
    out.paste(icon, left, top)
    return out


def main(folder, small, large, for_maskable):
    save_indexed(pngio.load(small), os.path.join(folder, "veltrisa-192.png"))
    save_indexed(pngio.load(large), os.path.join(folder, "veltrisa-512.png"))
    save_indexed(maskable(pngio.load(for_maskable)), os.path.join(folder, "veltrisa-maskable-512.png"))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
