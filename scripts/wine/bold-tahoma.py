#!/usr/bin/python3
"""Writes a Tahoma Bold that is bold at every size, from Wine's own two Tahoma files.

  bold-tahoma.py WINE_TAHOMA_BOLD WINE_TAHOMA_REGULAR OUTPUT.ttf

Wine's tahomabd.ttf is bold only in its bitmaps of up to 13 pixels: its outlines, and its
bitmaps of 15 and 16, are the regular face's strokes set in the bold face's wider advances,
so that a bold caption at more than 96 dpi draws as thin as a regular one. The device's
Tahoma Bold is bold at every size. This keeps the file as it is, its bold bitmaps among it,
but for its outlines, which it thickens by STEM_GAIN units each and centres in their
advances as the regular face centres its own, and its thin bitmaps, which it leaves out so
that those sizes draw from the outlines."""

import sys
import tempfile

import fontforge
import psMat
from fontTools.ttLib import TTFont

# Units of 2048 to the em that every stem gains: the bold bitmaps' stems of 2 pixels at 12
# against the regular face's 1, in proportion at larger sizes.
STEM_GAIN = 100
# The largest bitmaps that are bold.
LARGEST_BOLD_BITMAP = 13


def thickened_outlines(bold_path, regular_path, output_path):
    bold = fontforge.open(bold_path)
    regular = fontforge.open(regular_path)
    bold.is_quadratic = False
    for glyph in bold.glyphs():
        if glyph.foreground.isEmpty() or glyph.glyphname not in regular:
            continue
        plain = regular[glyph.glyphname]
        advance = glyph.width
        glyph.changeWeight(STEM_GAIN, "LCG", 0, 0, "retain")
        glyph.removeOverlap()
        left = plain.boundingBox()[0] + (advance - plain.width) / 2 - STEM_GAIN / 2
        glyph.transform(psMat.translate(left - glyph.boundingBox()[0], 0))
        glyph.width = advance
    bold.is_quadratic = True
    bold.generate(output_path, bitmap_type="")


def without_thin_bitmaps(font):
    locations, data = font["EBLC"], font["EBDT"]
    keep = [i for i, strike in enumerate(locations.strikes)
            if strike.bitmapSizeTable.ppemY <= LARGEST_BOLD_BITMAP]
    locations.strikes = [locations.strikes[i] for i in keep]
    data.strikeData = [data.strikeData[i] for i in keep]


def main(bold_path, regular_path, output_path):
    font = TTFont(bold_path)
    with tempfile.NamedTemporaryFile(suffix=".ttf") as outlines_file:
        thickened_outlines(bold_path, regular_path, outlines_file.name)
        outlines = TTFont(outlines_file.name)
        glyphs, metrics = font["glyf"], font["hmtx"]
        for name in font.getGlyphOrder():
            if name not in outlines["glyf"].glyphs:
                continue
            glyph = outlines["glyf"][name]
            glyph.recalcBounds(outlines["glyf"])
            glyphs[name] = glyph
            advance, _ = metrics[name]
            metrics[name] = (advance, getattr(glyph, "xMin", 0))
    without_thin_bitmaps(font)
    font.save(output_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
