#!/usr/bin/python3
"""The page's picture of a device's screen against the program's screenshot under Wine of the
same registry: the same pixels outside the list's rows, where the frame, the headings and the
menu bar are, and in the rows each text line where the program's is, within a pixel (the
page's face is drawn by the browser, the program's by Wine, so their glyphs differ).

  compare-screens.py PAGE.png PROGRAM.png 96|192
"""
import sys

from PIL import Image

# The list's client area below its headings, and its two columns.
LAYOUT = {"96": ((10, 48, 236, 243), ((10, 90), (90, 210))),
          "192": ((16, 84, 470, 465), ((16, 96), (96, 216)))}


def ink_lines(image, left, right, top, bottom):
    """[top, left] of each line of dark ink in a column."""
    pixels = image.load()
    lines, inside = [], False
    for y in range(top, bottom):
        xs = [x for x in range(left, right) if sum(pixels[x, y]) < 600]
        if xs and not inside:
            lines.append([y, min(xs)])
        elif xs:
            lines[-1][1] = min(lines[-1][1], min(xs))
        inside = bool(xs)
    return lines


def main(page_path, program_path, dpi):
    page = Image.open(page_path).convert("RGB")
    program = Image.open(program_path).convert("RGB")
    if page.size != program.size:
        sys.exit(f"the page's screen is {page.size}, the program's {program.size}")
    (left, top, right, bottom), columns = LAYOUT[dpi]
    a, b = page.load(), program.load()
    differing = [(x, y) for y in range(page.height) for x in range(page.width)
                 if not (left <= x < right and top <= y < bottom) and a[x, y] != b[x, y]]
    if differing:
        sys.exit(f"outside the rows the screens differ at {differing[:10]}")
    for column_left, column_right in columns:
        shown = ink_lines(page, column_left, column_right, top, bottom)
        drawn = ink_lines(program, column_left, column_right, top, bottom)
        if len(shown) != len(drawn):
            sys.exit(f"column at {column_left}: {len(shown)} lines, the program {len(drawn)}")
        for number, (one, other) in enumerate(zip(shown, drawn), 1):
            if abs(one[0] - other[0]) > 1 or abs(one[1] - other[1]) > 1:
                sys.exit(f"column at {column_left}, line {number}: at {one} against {other}")
    print(f"{dpi} dpi: the page's screen is the program's window")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
