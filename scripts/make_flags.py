#!/usr/bin/env python3
"""Draws the flag pictures of the shipped languages: 48 x 48 Windows bitmaps, 24 bits.

The bottom-left pixel is the window background, which the options dialog leaves out of the
picture. Run again after changing a flag: ./scripts/make_flags.py lang
"""
import math
import struct
import sys

SIZE = 48
BACKGROUND = (248, 247, 237)
BORDER = (128, 128, 128)
# The flag's cloth, inside a one-pixel border.
LEFT, TOP, WIDTH, HEIGHT = 2, 9, 44, 30


def write_bmp(path, pixel):
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + image)


def framed(cloth):
    def pixel(x, y):
        if LEFT <= x < LEFT + WIDTH and TOP <= y < TOP + HEIGHT:
            return cloth((x - LEFT + 0.5) / WIDTH, (y - TOP + 0.5) / HEIGHT)
        if LEFT - 1 <= x <= LEFT + WIDTH and TOP - 1 <= y <= TOP + HEIGHT:
            return BORDER
        return BACKGROUND
    return pixel


def stripes(colours, vertical):
    def cloth(u, v):
        t = u if vertical else v
        return colours[min(int(t * len(colours)), len(colours) - 1)]
    return cloth


def spain(u, v):
    return (170, 21, 27) if v < 0.25 or v >= 0.75 else (241, 191, 0)


def union(u, v):
    blue, white, red = (1, 33, 105), (255, 255, 255), (200, 16, 46)
    x, y = u * 2 - 1, (v * 2 - 1) * 0.5  # the cloth is 2:1, measured in half-widths
    if abs(x) < 0.10 or abs(y) < 0.10:
        return red
    if abs(x) < 0.17 or abs(y) < 0.17:
        return white
    d1 = abs(x * 0.5 - y) / math.hypot(0.5, 1)
    d2 = abs(x * 0.5 + y) / math.hypot(0.5, 1)
    if min(d1, d2) < 0.035:
        return red
    if min(d1, d2) < 0.09:
        return white
    return blue


def default_flag(u, v):
    # A plain globe on grey cloth: the picture of a language without a flag of its own.
    x, y = (u - 0.5) * WIDTH, (v - 0.5) * HEIGHT
    r = math.hypot(x, y)
    radius = 11.0
    ink, cloth = (0, 90, 170), (225, 225, 225)
    if abs(r - radius) < 0.8:
        return ink
    if r < radius and (abs(y) < 0.5 or abs(x) < 0.5 or abs(math.hypot(x * 2.0, y) - radius) < 0.8):
        return ink
    return cloth


FLAGS = {
    "English": union,
    "Italiano": stripes([(0, 146, 70), (255, 255, 255), (206, 43, 55)], vertical=True),
    "Francais": stripes([(0, 35, 149), (255, 255, 255), (237, 41, 57)], vertical=True),
    "Deutsch": stripes([(0, 0, 0), (221, 0, 0), (255, 206, 0)], vertical=False),
    "Espanol": spain,
    "DefaultFlag": default_flag,
}

if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "lang"
    for name, cloth in FLAGS.items():
        write_bmp(f"{folder}/{name}.bmp", framed(cloth))
