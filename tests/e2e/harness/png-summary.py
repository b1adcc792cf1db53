#!/usr/bin/env python3
"""Reads a PNG file as any viewer would, checking every chunk's CRC and the zlib stream,
and prints "WIDTHxHEIGHT colours N" for 8-bit RGB images without interlace."""

import struct
import os
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)


def summary(path):
    image = png_image.load(path)
    colours = {image.rgb(x, y) for y in range(image.height) for x in range(image.width)}
    return f"{image.width}x{image.height} colours {len(colours)}"


if __name__ == "__main__":
    try:
        print(summary(sys.argv[1]))
    except (OSError, ValueError, zlib.error, struct.error) as error:
        print(f"not a valid PNG: {error}", file=sys.stderr)
        sys.exit(1)
