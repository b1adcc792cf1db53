#!/usr/bin/env python3
"""Tells whether two screenshots show the same picture in a rectangle of the screen.

  same-picture.py EXPECTED.png ACTUAL.png ["LEFT TOP RIGHT BOTTOM"]

Exit 0 when every pixel of the rectangle (by default the whole screen) is the same in both; otherwise exit 1 and a line
on what differs: how many pixels, the rows and columns they span, and the colours the
actual picture has there most (a band of one colour is a part left unpainted)."""

import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)


def differences(expected, actual, rect):
    left, top, right, bottom = rect
    return [
        (x, y, actual.rgb(x, y))
        for y in range(top, bottom)
        for x in range(left, right)
        if expected.rgb(x, y) != actual.rgb(x, y)
    ]


def describe(found, rect):
    xs = [x for x, _, _ in found]
    ys = [y for _, y, _ in found]
    colours = collections.Counter(colour for _, _, colour in found).most_common(3)
    area = (rect[2] - rect[0]) * (rect[3] - rect[1])
    shares = ", ".join(f"{colour} {count * 100 // len(found)}%" for colour, count in colours)
    return (
        f"{len(found)} of {area} pixels differ, x {min(xs)}-{max(xs)}, y {min(ys)}-{max(ys)};"
        f" there the picture is {shares}"
    )


def main(arguments):
    expected, actual = png_image.load(arguments[0]), png_image.load(arguments[1])
    rect = [int(v) for v in arguments[2].split()] if len(arguments) == 3 else []
    rect = rect or [0, 0, actual.width, actual.height]
    if (expected.width, expected.height) != (actual.width, actual.height):
        sys.exit("the screenshots are not of one size")
    if rect[0] < 0 or rect[1] < 0 or rect[2] > actual.width or rect[3] > actual.height:
        sys.exit(f"the rectangle {rect} is not on the screen")
    found = differences(expected, actual, rect)
    if found:
        print(describe(found, rect), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(sys.argv[1:])
