#!/usr/bin/env python3
"""Checks a dialog's title strip on a screenshot, pixel by pixel, and prints what it found.

  title-strip.py SCREEN.png "LEFT TOP RIGHT BOTTOM" STRIP_COLOUR TEXT_COLOUR HEIGHT LINES MARGIN
  title-strip.py --none SCREEN.png "LEFT TOP RIGHT BOTTOM" STRIP_COLOUR

The rectangle is the dialog's client area on the screen; colours are "rrggbb". A strip of
HEIGHT pixels: its rows filled with STRIP_COLOUR across the client area's width but for the
caption, a black separator of LINES rows ending on row HEIGHT, and the caption drawn in
TEXT_COLOUR starting at MARGIN pixels from the left, its middle within 2 pixels of the
strip's. --none: no row of the client area's top
is in the strip colour across the left margin, and no black separator lies below it."""

import sys

import png_image

BLACK = "000000"


def fail(message):
    print(f"title strip: {message}", file=sys.stderr)
    sys.exit(1)


def rows_of(image, left, right, y):
    return [image.rgb(x, y) for x in range(left, right)]


def check_strip(image, client, strip, text, height, lines, margin):
    left, top, right, _ = client
    separator_top = height + 1 - lines
    caption = [
        (x, y)
        for y in range(0, separator_top)
        for x in range(0, right - left)
        if image.rgb(left + x, top + y) == text
    ]
    if not caption:
        fail(f"no caption pixel in {text}")
    first, last = min(x for x, _ in caption), max(x for x, _ in caption)
    for y in range(0, separator_top):
        row = rows_of(image, left, right, top + y)
        outside = row[:margin] + row[last + 3 :]
        if set(outside) != {strip}:
            fail(f"row {y} is not {strip} beside the caption: {sorted(set(outside))}")
    for y in range(separator_top, height + 1):
        row = set(rows_of(image, left, right, top + y))
        if row != {BLACK}:
            fail(f"separator row {y} is not black across the width: {sorted(row)}")
    if set(rows_of(image, left, right, top + height + 1)) == {BLACK}:
        fail(f"row {height + 1} is black too: the separator is more than {lines} row(s)")
    if not margin <= first <= margin + 3:
        fail(f"the caption starts at x {first}, not at the margin {margin}")
    lowest, highest = min(y for _, y in caption), max(y for _, y in caption)
    # The face's leading and descent put the ink of a caption centred by its cell a little
    # off the strip's middle: up to 2 pixels.
    if abs(lowest + highest - (separator_top - 1)) > 4:
        fail(f"the caption (rows {lowest}-{highest}) is not centred in rows 0-{separator_top - 1}")
    print(f"strip {height} px, separator {lines} row(s), caption from x {first}, "
          f"rows {lowest}-{highest}")


def check_none(image, client, strip):
    left, top, right, bottom = client
    for y in range(top, min(bottom, top + 60)):
        row = rows_of(image, left, right, y)
        if row[:8] == [strip] * 8:
            fail(f"row {y - top} starts in the strip colour {strip}")
        if set(row) == {BLACK}:
            fail(f"row {y - top} is a black separator")
    print("no title strip")


def main(arguments):
    if arguments[0] == "--none":
        image = png_image.load(arguments[1])
        check_none(image, [int(v) for v in arguments[2].split()], arguments[3])
        return
    image = png_image.load(arguments[0])
    client = [int(v) for v in arguments[1].split()]
    check_strip(image, client, arguments[2], arguments[3], int(arguments[4]), int(arguments[5]),
                int(arguments[6]))


if __name__ == "__main__":
    main(sys.argv[1:])
