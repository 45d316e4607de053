"""Assemble images/gui.png: the information panel and the trait bar pieces.

Usage: make_gui.py RENDER_DIR OUT.png  (RENDER_DIR holds panel.png)

Rows 320..331 hold the bar back in columns 0..16 and the bar fill in
columns 16..32. The game draws the back, then the left 5, 9, 13 or 17
pixels of the fill over it, so the fill is four segments split by
darker ticks at columns 4, 8 and 12: every cut ends on a tick. Column 16
is both the back's right rim and the fill's left rim, so it is rim
colour in both.
"""
import os
import sys

import pngio

RIM = (58, 34, 12, 255)
BACK_ROWS = [(72, 46, 20), (92, 62, 30), (98, 68, 34), (98, 68, 34),
             (98, 68, 34), (98, 68, 34), (98, 68, 34), (98, 68, 34),
             (104, 74, 38), (112, 82, 44)]
FILL_ROWS = [(206, 244, 132), (156, 222, 84), (140, 210, 72), (140, 210, 72),
             (128, 200, 64), (120, 192, 58), (112, 184, 52), (104, 174, 48),
             (92, 160, 42), (70, 128, 32)]


def shade(c, d):
    return tuple(max(0, min(255, v + d)) for v in c) + (255,)


def bar(rows, tick_shade):
    """A 17 by 12 trait bar: a rim, rows of colour, and darker ticks every
    four columns so that every cut of the fill ends on a clean segment."""
    img = pngio.Image(17, 12)
    for y in range(12):
        for x in range(17):
            if x in (0, 16) or y in (0, 11):
                img.set(x, y, RIM)
            else:
                c = rows[y - 1]
                img.set(x, y, shade(c, tick_shade) if x in (4, 8, 12) else c + (255,))
    return img


def bar_back():
    return bar(BACK_ROWS, -10)


def bar_fill():
    return bar(FILL_ROWS, -46)


def main(render_dir, out):
    gui = pngio.Image(256, 332)
    panel = pngio.load(os.path.join(render_dir, "panel.png"))
    assert (panel.w, panel.h) == (256, 320)
    gui.paste(panel, 0, 0, over=False)
    gui.paste(bar_back(), 0, 320, over=False)
    gui.paste(bar_fill(), 16, 320, over=False)
    pngio.save(gui, out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
