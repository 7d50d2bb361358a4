#!/usr/bin/python3
"""Puts the web page together as one self-contained HTML file: the page's markup, styles and script,
the tables, the fonts and the WebAssembly module, so that it works opened straight from a file.

Usage: assemble.py --page-dir DIR --tables FILE --module FILE --fonts DIR --output FILE
"""

import argparse
import base64
import gzip
import html
import json
import pathlib
import sys

from pagefaces import FACES


def fail(message):
    print(f"assemble.py: {message}", file=sys.stderr)
    sys.exit(2)


def read_bytes(path):
    try:
        return pathlib.Path(path).read_bytes()
    except OSError as error:
        fail(f"cannot read '{path}': {error.strerror}")


def in_script(text):
    """Text that cannot end the script element it stands in."""
    return text.replace("</", "<\\/")


def fill(template, values):
    for key, value in values.items():
        placeholder = f"@{key}@"
        if placeholder not in template:
            fail(f"the page has no {placeholder}")
        template = template.replace(placeholder, value)
    return template


def main():
    parser = argparse.ArgumentParser(description="Puts the web page together as one HTML file.")
    for option in ("--page-dir", "--tables", "--module", "--fonts", "--output"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    page = pathlib.Path(args.page_dir)
    tables_text = read_bytes(args.tables).decode("utf-8")
    try:
        title = json.loads(tables_text)["title"]
    except (ValueError, KeyError):
        fail(f"'{args.tables}' holds no tables with a title")
    fonts = {
        face: base64.b64encode(read_bytes(pathlib.Path(args.fonts) / f"{face}.woff2")).decode("ascii")
        for face in FACES
    }
    # The module is mostly the number formatting's tables, which pack to a third; the browser
    # unpacks it with its own DecompressionStream. mtime=0 keeps the page the same for the same
    # module.
    module = gzip.compress(read_bytes(args.module), compresslevel=9, mtime=0)

    result = fill(read_bytes(page / "page.html").decode("utf-8"), {
        "TITLE": html.escape(title),
        "STYLE": read_bytes(page / "page.css").decode("utf-8").strip(),
        "TABLES": in_script(tables_text),
        "FONTS": in_script(json.dumps(fonts)),
        "MODULE": base64.b64encode(module).decode("ascii"),
        "SCRIPT": in_script(read_bytes(page / "page.js").decode("utf-8").strip()),
    })
    try:
        pathlib.Path(args.output).write_text(result, encoding="utf-8")
    except OSError as error:
        fail(f"cannot write '{args.output}': {error.strerror}")


if __name__ == "__main__":
    main()
