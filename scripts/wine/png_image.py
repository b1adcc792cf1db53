"""Reads the 8-bit RGB PNG files that the driver's screenshots are, as any viewer would:
every chunk's CRC and the zlib stream checked, rows without filters; and writes them
compressed."""

import struct
import zlib


SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Image:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self._pixels = pixels
        self._row = 1 + width * 3

    def __eq__(self, other):
        return (self.width, self.height, self._pixels) == (other.width, other.height, other._pixels)

    def rgb(self, x, y):
        """The pixel as "rrggbb"."""
        start = y * self._row + 1 + x * 3
        return self._pixels[start : start + 3].hex()


def chunks(data):
    if data[:8] != SIGNATURE:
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


def load(path):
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
    for y in range(height):
        if pixels[y * row] != 0:
            raise ValueError(f"row {y} uses filter {pixels[y * row]}, which this reader does not undo")
    return Image(width, height, pixels)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode(image):
    """The image as a PNG file, its rows as they are, deflated as far as zlib goes."""
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)
    return (SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(image._pixels, 9))
            + chunk(b"IEND", b""))
