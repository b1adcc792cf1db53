#!/usr/bin/env python3
"""Writes a 16-colour .ico file from a picture drawn in letters (see icon.txt).

    make-icon.py SOURCE OUTPUT

Each image is stored as a 4-bit bitmap with the standard 16-colour palette and a 1-bit
mask; transparent pixels are colour 0 under a set mask bit, as the system expects.
"""

import struct
import sys

# Letter of each palette entry, in palette order: lower case the dark half, upper the bright.
LETTERS = "krgybmcwKRGYBMCW"
TRANSPARENT = "."

# (red, green, blue) of the standard 16-colour palette
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

BITMAP_HEADER_SIZE = 40
DIRECTORY_ENTRY_SIZE = 16


class PictureError(Exception):
    pass


def read_pictures(text):
    """Returns [(width, height, rows)] in file order."""
    pictures = []
    for number, line in enumerate(text.splitlines(), 1):
        line = line.rstrip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("image "):
            width, height = parse_size(line[len("image "):], number)
            pictures.append((width, height, []))
            continue
        if not pictures:
            raise PictureError(f"line {number}: pixels before any 'image' line")
        width, height, rows = pictures[-1]
        if len(rows) == height:
            raise PictureError(f"line {number}: more than {height} rows")
        if len(line) != width:
            raise PictureError(f"line {number}: {len(line)} pixels, expected {width}")
        unknown = set(line) - set(LETTERS + TRANSPARENT)
        if unknown:
            raise PictureError(f"line {number}: unknown colours {''.join(sorted(unknown))}")
        rows.append(line)
    for width, height, rows in pictures:
        if len(rows) != height:
            raise PictureError(f"image {width}x{height} has {len(rows)} rows")
    if not pictures:
        raise PictureError("no image")
    return pictures


def parse_size(text, number):
    try:
        width, height = (int(part) for part in text.split("x"))
    except ValueError:
        raise PictureError(f"line {number}: size must read WIDTHxHEIGHT") from None
    if not (1 <= width <= 255 and 1 <= height <= 255):
        raise PictureError(f"line {number}: size out of range")
    return width, height


def padded(row_bytes):
    return row_bytes + bytes(-len(row_bytes) % 4)


def colour_rows(rows):
    """4-bit colour rows, bottom row first; transparent pixels are colour 0."""
    out = b""
    for row in reversed(rows):
        indices = [0 if c == TRANSPARENT else LETTERS.index(c) for c in row]
        if len(indices) % 2:
            indices.append(0)
        out += padded(bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(indices), 2)))
    return out


def mask_rows(rows):
    """1-bit mask rows, bottom row first; a set bit keeps the screen (transparent)."""
    out = b""
    for row in reversed(rows):
        bits = [1 if c == TRANSPARENT else 0 for c in row]
        bits += [0] * (-len(bits) % 8)
        out += padded(bytes(
            sum(bit << (7 - j) for j, bit in enumerate(bits[i:i + 8]))
            for i in range(0, len(bits), 8)))
    return out


def image_bytes(width, height, rows):
    pixels = colour_rows(rows) + mask_rows(rows)
    # The height counts colour bits and mask together.
    header = struct.pack("<IiiHHIIiiII", BITMAP_HEADER_SIZE, width, 2 * height, 1, 4, 0,
                         len(pixels), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", blue, green, red, 0)
                       for red, green, blue in PALETTE)
    return header + palette + pixels


def icon_file(pictures):
    images = [image_bytes(*picture) for picture in pictures]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + DIRECTORY_ENTRY_SIZE * len(images)
    for (width, height, _), image in zip(pictures, images):
        out += struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make-icon.py SOURCE OUTPUT\n")
        return 2
    source, output = argv[1], argv[2]
    try:
        with open(source, encoding="ascii") as f:
            pictures = read_pictures(f.read())
    except PictureError as error:
        sys.stderr.write(f"{source}: {error}\n")
        return 1
    with open(output, "wb") as f:
        f.write(icon_file(pictures))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
