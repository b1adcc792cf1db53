#!/usr/bin/env python3
"""Reads a PNG file as any viewer would, checking every chunk's CRC and the zlib stream,
and prints "WIDTHxHEIGHT colours N" for 8-bit RGB images without interlace."""

import struct
import sys
import zlib


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    offset = 8
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset : offset + 4])
        kind = data[offset + 4 : offset + 8]
        body = data[offset + 8 : offset + 8 + length]
        (crc,) = struct.unpack(">I", data[offset + 8 + length : offset + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"bad CRC in chunk {kind!r}")
        yield kind, body
        offset += 12 + length


def summary(path):
    with open(path, "rb") as f:
        data = f.read()
    found = list(chunks(data))
    if found[0][0] != b"IHDR" or found[-1][0] != b"IEND":
        raise ValueError("IHDR must come first and IEND last")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", found[0][1])
    if (depth, colour, interlace) != (8, 2, 0):
        raise ValueError(f"not 8-bit RGB without interlace: {depth} {colour} {interlace}")
    pixels = zlib.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    row = 1 + width * 3
    if len(pixels) != row * height:
        raise ValueError(f"{len(pixels)} bytes of pixels for {width}x{height}")
    colours = set()
    for y in range(height):
        line = pixels[y * row : (y + 1) * row]
        if line[0] != 0:
            raise ValueError(f"row {y} uses filter {line[0]}, which this reader does not undo")
        colours.update(line[i : i + 3] for i in range(1, row, 3))
    return f"{width}x{height} colours {len(colours)}"


if __name__ == "__main__":
    try:
        print(summary(sys.argv[1]))
    except (OSError, ValueError, zlib.error, struct.error) as error:
        print(f"not a valid PNG: {error}", file=sys.stderr)
        sys.exit(1)
