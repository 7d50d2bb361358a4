#!/usr/bin/python3
"""Cuts the web page's three fonts down to the characters the program can show in each, as WOFF2.

Usage: subsetfonts.py TABLES OUTPUT_DIR SANS SANS_BOLD SERIF_BOLD

TABLES is the page's tables (ueberlagerungssatz-pagetables), whose "characters" name what each
face must hold; the fonts are the TrueType files of those faces. Writes sans.woff2, sansBold.woff2
and serifBold.woff2 into OUTPUT_DIR.

The introduction's face is the one face the page shows only there, and its glyphs come out wider
by as much as the introduction's panel stretches its drawing: the page writes the introduction as
text laid out in the panel's own pixels (assemble.py), which the browser lays out, draws and
rasterizes faster than the drawing's text stretched by a transform.
"""

import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

from pagefaces import FACES, panel_row


def fail(message):
    print(f"subsetfonts.py: {message}", file=sys.stderr)
    sys.exit(2)


def introduction_stretch(tables):
    """How much wider than high the introduction's panel shows its drawing, times the horizontal
    scale the desktop gives the introduction's lines, which all share it."""
    intro = tables["introduction"]
    panel = panel_row(tables)["rect"]
    scales = {line["size"]["horizontalScale"] for texts in tables["texts"].values()
              for line in texts["introduction"]["lines"]}
    if len(scales) != 1:
        fail("the introduction's lines have different horizontal scales; one widened face cannot"
             " show them")
    return scales.pop() * (panel["width"] / intro["width"]) / (panel["height"] / intro["height"])


def widen(font, factor):
    """Every glyph, advance, side bearing and kerning pair of the font wider by the factor; the
    heights stay as they are."""
    glyphs = font["glyf"]
    metrics = font["hmtx"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((factor, 1))
            glyph.coordinates.toInt()
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        glyph.recalcBounds(glyphs)
        advance, bearing = metrics[name]
        bearing = glyph.xMin if glyph.numberOfContours else round(bearing * factor)
        metrics[name] = (round(advance * factor), bearing)
    font["hhea"].advanceWidthMax = max(advance for advance, _ in metrics.metrics.values())
    if "GPOS" not in font:
        return
    for lookup in font["GPOS"].table.LookupList.Lookup:
        if lookup.LookupType != 2:
            raise ValueError(f"positioning lookup type {lookup.LookupType}: only kerning pairs can be widened")
        for table in lookup.SubTable:
            if table.Format == 1:
                records = [record for pairs in table.PairSet for record in pairs.PairValueRecord]
            else:
                records = [record for first in table.Class1Record for record in first.Class2Record]
            for record in records:
                for value in (getattr(record, "Value1", None), getattr(record, "Value2", None)):
                    for field in ("XAdvance", "XPlacement"):
                        if value is not None and hasattr(value, field):
                            setattr(value, field, round(getattr(value, field) * factor))


def subset_face(source, characters, target, widening=1.0):
    options = subset.Options()
    options.flavor = "woff2"
    # The page draws at exact fractional sizes and zooms; hinting instructions would only be
    # ignored, and they are most of each font's bytes.
    options.hinting = False
    options.name_IDs = [1, 2]  # family and style: enough for the browser to tell the faces apart
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    # The source's own time stamp, not the build's: the same fonts give the same page.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    if widening != 1.0:
        widen(font, widening)
    font.flavor = "woff2"
    font.save(target)


def main(argv):
    if len(argv) != 6:
        fail("expected TABLES OUTPUT_DIR and three font files (see the script's header)")
    tables_path, output_dir, *fonts = argv[1:]
    try:
        tables = json.loads(pathlib.Path(tables_path).read_text(encoding="utf-8"))
        characters = tables["characters"]
        widening = {tables["introduction"]["face"]: introduction_stretch(tables)}
    except (OSError, ValueError, KeyError, TypeError, StopIteration, ZeroDivisionError) as error:
        fail(f"cannot read the characters and the introduction from '{tables_path}': {error!r}")
    output = pathlib.Path(output_dir)
    output.mkdir(parents=True, exist_ok=True)
    for face, source in zip(FACES, fonts):
        if face not in characters:
            fail(f"'{tables_path}' names no characters for the face '{face}'")
        try:
            subset_face(source, characters[face], output / f"{face}.woff2", widening.get(face, 1.0))
        except Exception as error:  # fontTools raises many kinds for a bad file
            fail(f"cannot subset '{source}': {error}")


if __name__ == "__main__":
    main(sys.argv)
