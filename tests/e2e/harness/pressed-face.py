#!/usr/bin/env python3
"""Prints where a pressed button's face shows in a rectangle of a screenshot.

  pressed-face.py SCREEN.png "LEFT TOP RIGHT BOTTOM" HIGHLIGHT

HIGHLIGHT is the pressed face's colour ("rrggbb"). Prints "LEFT TOP RIGHT BOTTOM" of the
pixels of that colour, in the rectangle's own pixels (right and bottom the first ones
beyond), or "none"; exit 1 when they do not make one filled rectangle, whose edges are all
that colour (its label or picture lies inside them)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)


def main(arguments):
    image = png_image.load(arguments[0])
    left, top, right, bottom = (int(v) for v in arguments[1].split())
    highlight = arguments[2]
    found = [(x - left, y - top) for y in range(top, bottom) for x in range(left, right)
             if image.rgb(x, y) == highlight]
    if not found:
        print("none")
        return
    xs, ys = [x for x, _ in found], [y for _, y in found]
    face = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
    print(*face)
    inside = set(found)
    edges = {(x, y) for x in range(face[0], face[2]) for y in (face[1], face[3] - 1)}
    edges |= {(x, y) for y in range(face[1], face[3]) for x in (face[0], face[2] - 1)}
    if not edges <= inside:
        print(f"not one filled rectangle: {len(edges - inside)} pixels of its edges are not "
              f"{highlight}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1:])
