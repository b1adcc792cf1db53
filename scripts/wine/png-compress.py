#!/usr/bin/env python3
"""Writes each PNG file given again, its pixels the same, compressed: the driver stores its
screenshots without compression.
  png-compress.py FILE.png..."""

import os
import struct
import sys
import tempfile
import zlib

import png_image


def compress(path):
    image = png_image.load(path)
    data = png_image.encode(image)
    folder = os.path.dirname(os.path.abspath(path))
    handle, written = tempfile.mkstemp(suffix=".png", dir=folder)
    try:
        with os.fdopen(handle, "wb") as f:
            f.write(data)
        if png_image.load(written) != image:
            raise ValueError("the compressed file holds other pixels")
        os.chmod(written, 0o644)
        os.replace(written, path)
    except BaseException:
        os.unlink(written)
        raise


if __name__ == "__main__":
    for path in sys.argv[1:]:
        try:
            compress(path)
        except (OSError, ValueError, zlib.error, struct.error) as error:
            sys.exit(f"png-compress.py: {path}: {error}")
