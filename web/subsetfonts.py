#!/usr/bin/python3
"""Cuts the web page's three fonts down to the characters the program can show in each, as WOFF2.

Usage: subsetfonts.py TABLES OUTPUT_DIR SANS SANS_BOLD SERIF_BOLD

TABLES is the page's tables (ueberlagerungssatz-pagetables), whose "characters" name what each
face must hold; the fonts are the TrueType files of those faces. Writes sans.woff2, sansBold.woff2
and serifBold.woff2 into OUTPUT_DIR.
"""

import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

from pagefaces import FACES


def fail(message):
    print(f"subsetfonts.py: {message}", file=sys.stderr)
    sys.exit(2)


def subset_face(source, characters, target):
    options = subset.Options()
    options.flavor = "woff2"
    # The page draws at exact fractional sizes and zooms; hinting instructions would only be
    # ignored, and they are most of each font's bytes.
    options.hinting = False
    options.name_IDs = [1, 2]  # family and style: enough for the browser to tell the faces apart
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(target)


def main(argv):
    if len(argv) != 6:
        fail("expected TABLES OUTPUT_DIR and three font files (see the script's header)")
    tables_path, output_dir, *fonts = argv[1:]
    try:
        characters = json.loads(pathlib.Path(tables_path).read_text(encoding="utf-8"))["characters"]
    except (OSError, ValueError, KeyError) as error:
        fail(f"cannot read the characters from '{tables_path}': {error}")
    output = pathlib.Path(output_dir)
    output.mkdir(parents=True, exist_ok=True)
    for face, source in zip(FACES, fonts):
        if face not in characters:
            fail(f"'{tables_path}' names no characters for the face '{face}'")
        try:
            subset_face(source, characters[face], output / f"{face}.woff2")
        except Exception as error:  # fontTools raises many kinds for a bad file
            fail(f"cannot subset '{source}': {error}")


if __name__ == "__main__":
    main(sys.argv)
