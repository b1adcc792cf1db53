#!/usr/bin/env python3
"""Tells letters drawn from boxes on a screenshot: the boxes that stand for letters no font
has are one and the same picture, whatever the letter.

  letters-shown.py SCREEN.png "LEFT TOP RIGHT BOTTOM" BOXES|LETTERS ["L T R B" BOXES|LETTERS]...

Each rectangle is a cell of text on the screen. The first one marked BOXES gives the box:
its glyphs must all be the same picture. In a rectangle marked LETTERS no glyph may be that
box, and the glyphs must not all be alike. A glyph is a run of columns holding ink, the
colours other than the cell's own, which is the colour of most of its pixels."""

import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)


def fail(message):
    print(f"letters: {message}", file=sys.stderr)
    sys.exit(1)


def glyphs(image, rect):
    """The glyphs of the cell, left to right, each its columns of pixels."""
    left, top, right, bottom = rect
    columns = [tuple(image.rgb(x, y) for y in range(top, bottom)) for x in range(left, right)]
    background = collections.Counter(p for column in columns for p in column).most_common(1)[0][0]
    found, current = [], []
    for column in columns:
        if any(p != background for p in column):
            current.append(column)
        elif current:
            found.append(tuple(current))
            current = []
    if current:
        found.append(tuple(current))
    return found


def main(arguments):
    image = png_image.load(arguments[0])
    cells = [([int(v) for v in arguments[i].split()], arguments[i + 1])
             for i in range(1, len(arguments), 2)]
    box = None
    for rect, kind in cells:
        drawn = glyphs(image, rect)
        if len(drawn) < 2:
            fail(f"{len(drawn)} glyph(s) in {rect}: too few to tell")
        if kind == "BOXES" and box is None:
            if len(set(drawn)) != 1:
                fail(f"the glyphs in {rect} are not all one box: {len(set(drawn))} pictures")
            box = drawn[0]
        elif kind == "LETTERS":
            if box is not None and box in drawn:
                fail(f"{drawn.count(box)} of the {len(drawn)} glyphs in {rect} are boxes")
            if len(set(drawn)) == 1:
                fail(f"the {len(drawn)} glyphs in {rect} are all one picture")
        print(f"{kind.lower()} in {rect}: {len(drawn)} glyphs, {len(set(drawn))} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
