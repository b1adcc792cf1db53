#!/usr/bin/env python3
"""Checks a dialog's title strip on a screenshot, pixel by pixel, and prints what it found.

  title-strip.py [--bold [REGULAR.png]] SCREEN.png "LEFT TOP RIGHT BOTTOM" STRIP_COLOUR \
      TEXT_COLOUR HEIGHT LINES MARGIN
  title-strip.py --none SCREEN.png "LEFT TOP RIGHT BOTTOM" TEXT_COLOUR
  title-strip.py --in-proportion STRIP_COLOUR TEXT_COLOUR \
      A.png "RECT_A" HEIGHT_A LINES_A B.png "RECT_B" HEIGHT_B LINES_B

The rectangle is the dialog's client area on the screen; colours are "rrggbb". A strip of
HEIGHT pixels: its rows filled with STRIP_COLOUR across the client area's width but for the
caption, a black separator of LINES rows ending on row HEIGHT, and the caption drawn in
TEXT_COLOUR starting at MARGIN pixels from the left, its middle within 2 pixels of the
strip's, on the strip colour itself: every pixel around and between its letters is
STRIP_COLOUR, TEXT_COLOUR or a blend of the two. --bold: its upright strokes at least a fifth
of its ink's height thick, and with REGULAR.png, the same caption drawn in the regular face
of the same size on the strip colour, at least BOLD_AGAINST_REGULAR times as thick as
there. --none: no pixel of the client area's top is in the caption's colour, and no black
separator lies across it. --in-proportion: the caption of strip B is as wide and as high as
that of strip A times the ratio of their heights, within a tenth, as the same font at
another resolution draws it."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "scripts", "wine"))
import png_image  # noqa: E402  (the Wine session's, shared with the run command)

BLACK = "000000"
# A bold face's stems against the height of the caption's ink, capitals and ascenders.
BOLDEST_THIN_STROKE = 1 / 5
PROPORTION_TOLERANCE = 0.1
# A bold face's stems against the regular face's of the same size: Tahoma's are about twice.
BOLD_AGAINST_REGULAR = 1.4
# How far, in the sum of the channels, a smoothed edge may lie from the blend of its colours.
BLEND_TOLERANCE = 12


def fail(message):
    print(f"title strip: {message}", file=sys.stderr)
    sys.exit(1)


def rows_of(image, left, right, y):
    return [image.rgb(x, y) for x in range(left, right)]


def colour_distance(a, b):
    return sum(abs(int(a[i : i + 2], 16) - int(b[i : i + 2], 16)) for i in (0, 2, 4))


def coverage(colour, strip, text):
    """How much of a pixel the caption's ink covers, 0 to 1, smoothed edges in between."""
    return max(0.0, 1 - colour_distance(colour, text) / colour_distance(strip, text))


def caption_coverage(image, client, strip, text, rows):
    """Each pixel of the strip's rows with its coverage, row by row."""
    left, top, right, _ = client
    return [[coverage(image.rgb(left + x, top + y), strip, text) for x in range(right - left)]
            for y in range(rows)]


def ink_size(covered):
    """Width and height of the pixels at least half covered."""
    ink = [(x, y) for y, row in enumerate(covered) for x, part in enumerate(row) if part >= 0.5]
    xs, ys = [x for x, _ in ink], [y for _, y in ink]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def stroke_width(covered):
    """The ink along a row per stroke that the row crosses: the upright strokes' thickness."""
    ink = strokes = 0
    for row in covered:
        inside = False
        for part in row:
            ink += part
            if part > 0.02 and not inside:
                strokes += 1
            inside = part > 0.02
    return ink / strokes


def off_blend(colour, strip, text):
    """How far the colour lies from the nearest blend of the strip's and the text's colours."""
    c, a, b = ([int(x[i : i + 2], 16) for i in (0, 2, 4)] for x in (colour, strip, text))
    span = [q - p for p, q in zip(a, b)]
    t = sum((x - p) * d for x, p, d in zip(c, a, span)) / sum(d * d for d in span)
    t = min(1.0, max(0.0, t))
    return sum(abs(x - (p + t * d)) for x, p, d in zip(c, a, span))


def check_background(image, client, strip, text, rows, first, last):
    """The caption lies on the strip colour: no other colour behind or between its letters."""
    left, top, _, _ = client
    for y in range(rows):
        for x in range(first, last + 1):
            colour = image.rgb(left + x, top + y)
            if off_blend(colour, strip, text) > BLEND_TOLERANCE:
                fail(f"pixel {x},{y} of the caption is {colour}, neither {strip} nor {text} nor "
                     f"a blend of them: the caption is drawn on another colour")


def whole_image_coverage(image, strip, text):
    return [[coverage(image.rgb(x, y), strip, text) for x in range(image.width)]
            for y in range(image.height)]


def check_bold(covered, regular=None, strip=None, text=None):
    _, height = ink_size(covered)
    stroke = stroke_width(covered)
    if stroke < height * BOLDEST_THIN_STROKE:
        fail(f"the caption is not bold: strokes of {stroke:.1f} px in ink {height} px high")
    if regular is not None:
        plain = stroke_width(whole_image_coverage(regular, strip, text))
        if stroke < plain * BOLD_AGAINST_REGULAR:
            fail(f"the caption is not bold: strokes of {stroke:.1f} px against {plain:.1f} px "
                 f"of the regular face")
        print(f"strokes {stroke:.1f} px against {plain:.1f} px of the regular face")
    return stroke


def check_strip(image, client, strip, text, height, lines, margin, bold, regular):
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
    check_background(image, client, strip, text, separator_top, first, last)
    covered = caption_coverage(image, client, strip, text, separator_top)
    print(f"strip {height} px, separator {lines} row(s), caption from x {first}, "
          f"rows {lowest}-{highest}, strokes {stroke_width(covered):.1f} px")
    if bold:
        check_bold(covered, regular, strip, text)


def check_proportion(strip, text, a, b):
    """a and b: (image, client, strip height, separator rows)."""
    sizes = [ink_size(caption_coverage(image, client, strip, text, height + 1 - lines))
             for image, client, height, lines in (a, b)]
    scale = b[2] / a[2]
    for what, index in (("wide", 0), ("high", 1)):
        expected = sizes[0][index] * scale
        if abs(sizes[1][index] - expected) > expected * PROPORTION_TOLERANCE:
            fail(f"the caption is {sizes[1][index]} px {what} in the strip of {b[2]} px, "
                 f"not about {expected:.0f} as {sizes[0][index]} px in that of {a[2]}")
    print(f"caption {sizes[0][0]}x{sizes[0][1]} px in the strip of {a[2]} px, "
          f"{sizes[1][0]}x{sizes[1][1]} in that of {b[2]}")


def check_none(image, client, text):
    left, top, right, bottom = client
    for y in range(top, min(bottom, top + 60)):
        row = rows_of(image, left, right, y)
        if text in row:
            fail(f"row {y - top} holds the caption colour {text} at x {row.index(text)}")
        if set(row) == {BLACK}:
            fail(f"row {y - top} is a black separator")
    print("no title strip")


def main(arguments):
    if arguments[0] == "--in-proportion":
        strips = [(png_image.load(path), [int(v) for v in client.split()], int(height),
                   int(lines))
                  for path, client, height, lines in (arguments[3:7], arguments[7:11])]
        check_proportion(arguments[1], arguments[2], *strips)
        return
    if arguments[0] == "--none":
        image = png_image.load(arguments[1])
        check_none(image, [int(v) for v in arguments[2].split()], arguments[3])
        return
    bold = arguments[0] == "--bold"
    regular = None
    if bold:
        arguments = arguments[1:]
        if len(arguments) == 8:
            regular = png_image.load(arguments[0])
            arguments = arguments[1:]
    image = png_image.load(arguments[0])
    client = [int(v) for v in arguments[1].split()]
    check_strip(image, client, arguments[2], arguments[3], int(arguments[4]), int(arguments[5]),
                int(arguments[6]), bold, regular)


if __name__ == "__main__":
    main(sys.argv[1:])
