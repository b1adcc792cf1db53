#!/usr/bin/env python3
"""Checks on a screenshot that a menu bar looks like the device's soft-key bar, and prints
what it found.

  menu-bar-look.py SCREEN.png "LEFT TOP RIGHT BOTTOM" BACKGROUND soft-keys|input-panel-only
                   [LEFT_INK RIGHT_INK]

The rectangle is the bar on the screen, BACKGROUND its colour ("rrggbb"). Rows of one colour
across the bar (its top line) are set aside; in the others, what is not background is ink.
The bar is flat: its ink lies in separate marks with background between them, not in raised
buttons that span it. soft-keys: three marks, a label at the left end, a small picture in the
middle and a label at the right end; with LEFT_INK and RIGHT_INK, the widths of the two
labels' ink when drawn whole, each label is that wide: none is cut at its edge. input-panel-only:
the small picture in the middle alone."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)


def fail(message):
    print(f"menu bar: {message}", file=sys.stderr)
    sys.exit(1)


def ink_columns(image, bar, background):
    left, top, right, bottom = bar
    rows = [[image.rgb(x, y) for x in range(left, right)] for y in range(top, bottom)]
    rows = [row for row in rows if len(set(row)) > 1]
    if not rows:
        fail("nothing is drawn on the bar")
    return [any(row[x] != background for row in rows) for x in range(right - left)]


def marks(columns, gap):
    """(first, last) column of each run of ink, runs closer than gap taken as one."""
    found = []
    for x, inked in enumerate(columns):
        if not inked:
            continue
        if found and x - found[-1][1] <= gap:
            found[-1][1] = x
        else:
            found.append([x, x])
    return [tuple(mark) for mark in found]


def check_picture(mark, width, height):
    first, last = mark
    size = last - first + 1
    if size > height:
        fail(f"the middle mark is {size} px wide, more than a small picture ({height} px)")
    centre_offset = (first + last + 1) - width
    if abs(centre_offset) > 3:
        fail(f"the middle mark (x {first}-{last}) is not in the middle of {width} px")


def check_label(name, mark, ink):
    first, last = mark
    if last - first + 1 != ink:
        fail(f"the {name} label's ink is {last - first + 1} px wide (x {first}-{last}), not the "
             f"{ink} px of its text drawn whole")


def main(arguments):
    image = png_image.load(arguments[0])
    bar = [int(v) for v in arguments[1].split()]
    background, kind = arguments[2], arguments[3]
    width, height = bar[2] - bar[0], bar[3] - bar[1]
    found = marks(ink_columns(image, bar, background), height // 2)
    print(f"marks on the bar: {found}")
    if kind == "input-panel-only":
        if len(found) != 1:
            fail(f"{len(found)} marks, not the input-panel button's picture alone")
        check_picture(found[0], width, height)
        return
    if len(found) != 3:
        fail(f"{len(found)} marks, not a label at each end and a picture between them")
    left, picture, right = found
    if len(arguments) == 6:
        check_label("left", left, int(arguments[4]))
        check_label("right", right, int(arguments[5]))
    left_first, right_last = left[0], right[1]
    if left_first > height:
        fail(f"the left label starts at x {left_first}, not at the bar's left end")
    if width - 1 - right_last > height:
        fail(f"the right label ends at x {right_last}, not at the bar's right end ({width})")
    check_picture(picture, width, height)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 7) or sys.argv[4] not in ("soft-keys", "input-panel-only"):
        sys.exit(__doc__)
    main(sys.argv[1:])
