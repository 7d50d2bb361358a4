#!/usr/bin/env python3
"""Draws the program's icon, an open book with a pen, from the shapes below.

The shapes are the icon's source: edit them and run this script to regenerate
  ueberlagerungssatz-16.png, -32.png, -48.png  16-colour PNGs (palette images)
  ueberlagerungssatz.ico                       the same three sizes as 4-bit bitmaps, for Windows
  ueberlagerungssatz.svg                       the scalable version
Everything is drawn in a 48 x 48 unit space. Pure Python, no libraries needed.
"""

import math
import os
import struct
import zlib

# The 16 colours of the classic VGA palette; index 0 stands for transparent in the images.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
TRANSPARENT = 0
BLACK, DARK_RED, NAVY, SILVER, GREY, RED, YELLOW, BLUE, WHITE = 0, 1, 4, 7, 8, 9, 11, 12, 15
# Black is needed for outlines, so transparency gets its own slot: palette entry 0 is remapped
# to a transparent colour and black drawn with entry 3 (olive is not used by the icon).
OUTLINE = 3
PALETTE[OUTLINE] = (0x00, 0x00, 0x00)

# (kind, colour, points, outline width in output pixels or 0)
SHAPES = [
    # the cover, seen below the pages
    ("polygon", NAVY, [(2, 15), (24, 19), (46, 15), (46, 41), (24, 45), (2, 41)], 1.0),
    # left and right page
    ("polygon", WHITE, [(5, 11), (23, 16), (23, 41), (5, 36)], 1.0),
    ("polygon", WHITE, [(25, 16), (43, 11), (43, 36), (25, 41)], 1.0),
    # lines of text on the left page
    ("line", GREY, [(8, 17), (20, 20.5)], 1.0),
    ("line", GREY, [(8, 21.5), (20, 25)], 1.0),
    ("line", GREY, [(8, 26), (20, 29.5)], 1.0),
    ("line", GREY, [(8, 30.5), (17, 33)], 1.0),
    # a formula on the right page
    ("line", BLUE, [(28, 20.5), (40, 17)], 1.0),
    ("line", BLUE, [(28, 25), (36, 22.7)], 1.0),
    # the pen, lying across the right page: body, band, and tip
    ("polygon", RED, [(44.5, 4.5), (47.5, 7.5), (33.5, 27.5), (30.5, 24.5)], 1.0),
    ("polygon", YELLOW, [(36.2, 16.4), (39.2, 19.4), (37.8, 21.4), (34.8, 18.4)], 0),
    ("polygon", SILVER, [(30.5, 24.5), (33.5, 27.5), (28.5, 31)], 1.0),
]


def inside(px, py, points):
    crossings = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > py) != (y2 > py):
            if px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                crossings = not crossings
    return crossings


def distance_to_segment(px, py, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def render(size):
    """Colour indices, row by row; each pixel takes the colour of the last shape over its centre."""
    scale = size / 48.0
    # At 16 pixels full-width outlines would swallow the pages, so they get thinner.
    thinning = 1.0 if size >= 32 else 0.55
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    for kind, colour, points, width in SHAPES:
        scaled = [(x * scale, y * scale) for x, y in points]
        edges = list(zip(scaled, scaled[1:] + scaled[:1])) if kind == "polygon" else [
            (scaled[0], scaled[1])]
        for row in range(size):
            for column in range(size):
                cx, cy = column + 0.5, row + 0.5
                on_edge = width > 0 and any(
                    distance_to_segment(cx, cy, a, b) <= width * thinning / 2 for a, b in edges)
                if kind == "polygon":
                    if on_edge:
                        pixels[row][column] = OUTLINE
                    elif inside(cx, cy, scaled):
                        pixels[row][column] = colour
                elif on_edge:
                    pixels[row][column] = colour
    return pixels


def png(pixels):
    size = len(pixels)
    raw = b"".join(
        b"\x00" + bytes((row[i] << 4) | (row[i + 1] if i + 1 < size else 0)
                        for i in range(0, size, 2))
        for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    palette = b"".join(bytes(colour) for colour in PALETTE)
    alpha = bytes([0] + [255] * 15)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette) + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bitmap(pixels):
    """A 4-bit Windows icon image: header, palette, colour rows and mask rows, bottom-up."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    colour_rows = b""
    mask_rows = b""
    for row in reversed(pixels):
        line = bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
        colour_rows += line + b"\x00" * (-len(line) % 4)
        bits = 0
        mask = b""
        for i, index in enumerate(row):
            bits = (bits << 1) | (index == TRANSPARENT)
            if i % 8 == 7:
                mask += bytes([bits])
                bits = 0
        mask_rows += mask + b"\x00" * (-len(mask) % 4)
    return header + palette + colour_rows + mask_rows


def ico(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    data = b""
    for size, pixels in images:
        bitmap = ico_bitmap(pixels)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(bitmap), offset + len(data))
        data += bitmap
    return directory + entries + data


def svg():
    def colour(index):
        return "#%02x%02x%02x" % PALETTE[index]

    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">']
    for kind, index, points, width in SHAPES:
        coordinates = " ".join("%g,%g" % point for point in points)
        if kind == "polygon":
            stroke = ' stroke="#000000" stroke-width="%g" stroke-linejoin="round"' % max(
                width, 1) if width else ""
            parts.append('  <polygon points="%s" fill="%s"%s/>' % (coordinates, colour(index), stroke))
        else:
            parts.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (
                coordinates, colour(index)))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    images = []
    for size in (16, 32, 48):
        pixels = render(size)
        images.append((size, pixels))
        with open(os.path.join(here, "ueberlagerungssatz-%d.png" % size), "wb") as out:
            out.write(png(pixels))
    with open(os.path.join(here, "ueberlagerungssatz.ico"), "wb") as out:
        out.write(ico(images))
    with open(os.path.join(here, "ueberlagerungssatz.svg"), "w", encoding="utf-8") as out:
        out.write(svg())


if __name__ == "__main__":
    main()
