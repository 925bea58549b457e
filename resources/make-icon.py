#!/usr/bin/env python3
"""Draws the program icon, an eye with a blue iris, at 32 x 32 and 16 x 16 pixels in the
16 standard Windows colours, and writes it as diradez.ico beside this script."""
import math
import pathlib
import struct

# The standard 16-colour palette, as (blue, green, red) like a BMP colour table.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
BLACK, NAVY, BLUE, WHITE = 0, 4, 12, 15
TRANSPARENT = None


def lid(x):
    """Half the eye's height at x, for x from -1 to 1: an almond between two arcs."""
    return 0.62 * (1.0 - x * x) if abs(x) < 1.0 else -1.0


def colour_at(x, y, pixel):
    """The colour of the point (x, y), both from -1 to 1, where one pixel measures `pixel`."""
    edge = lid(x) - abs(y)
    if edge < 0:
        return TRANSPARENT
    if edge < 1.1 * pixel:
        return BLACK  # the lids' outline
    r = math.hypot(x, y)
    if math.hypot(x + 0.13, y + 0.14) < 0.09 + pixel / 2:
        return WHITE  # the light caught in the iris
    if r < 0.18:
        return BLACK  # pupil
    if r < 0.40:
        return BLUE
    if r < 0.40 + 1.1 * pixel:
        return NAVY  # the iris's rim
    return WHITE


def draw(size):
    """Rows of palette indices (or TRANSPARENT), top row first."""
    pixel = 2.0 / size
    return [[colour_at(-1 + (col + 0.5) * pixel, -1 + (row + 0.5) * pixel, pixel) for col in range(size)]
            for row in range(size)]


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def icon_image(rows):
    """One icon image: header, palette, 4-bit colour rows and 1-bit mask rows, bottom-up."""
    size = len(rows)
    colour = b""
    mask = b""
    for row in reversed(rows):
        nibbles = [0 if c is TRANSPARENT else c for c in row]
        colour += padded(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2)))
        bits = [1 if c is TRANSPARENT else 0 for c in row]
        mask += padded(bytes(sum(bits[i + j] << (7 - j) for j in range(8)) for i in range(0, size, 8)))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(colour) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for b, g, r in PALETTE)
    return header + palette + colour + mask


def main():
    images = [icon_image(draw(size)) for size in (32, 16)]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip((32, 16), images):
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    out = pathlib.Path(__file__).with_name("diradez.ico")
    out.write_bytes(directory + entries + b"".join(images))


if __name__ == "__main__":
    main()
