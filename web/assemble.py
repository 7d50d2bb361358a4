#!/usr/bin/python3
"""Puts the web page together as one self-contained HTML file: the page's markup, styles and script,
the tables, the fonts and the WebAssembly module, so that it works opened straight from a file.

The introduction is written into the markup from the tables, with the rules that place the window
until the script does and the introduction's lines in the style sheet, so that the first frame
waits for no script but the first, which makes the introduction's face from bytes it carries.

The script is written as ES modules, each importing named bindings from its neighbours with
`import { a, b } from './file.mjs';`. They are joined into two classic scripts, each module in a
function of its own that hands back what it exports, in the order of their imports, so that the
page needs no module loader and works from a file. The first script, from first.mjs, is small;
its modules stay reachable to the second as `firstFrame`. The second, from main.mjs, travels
packed with everything else the first frame does not need: the other tables, the other faces,
the other style sheets and the module, as one gzip stream (see packed.mjs), since the browser
reads every byte of the page before its first frame.

Its own inline blocks, and the script and style sheet the first script inserts, are named by
their hashes in the page's Content-Security-Policy, so that it runs under a policy that allows
nothing else; the icon is embedded, so nothing is asked for. A host's own policy can still refuse
them: the markup then carries the sentence that says so, which only the first script (by a class
the style sheet reads) and the style sheet keep off the screen.

Usage: assemble.py --page-dir DIR --tables FILE --module FILE --fonts DIR --icon FILE --output FILE
"""

import argparse
import base64
import gzip
import hashlib
import html
import json
import pathlib
import re
import sys

from pagefaces import FACES, panel_row


def fail(message):
    print(f"assemble.py: {message}", file=sys.stderr)
    sys.exit(2)


def read_bytes(path):
    try:
        return pathlib.Path(path).read_bytes()
    except OSError as error:
        fail(f"cannot read '{path}': {error.strerror}")


# A browser decodes a page of ASCII bytes alone several times as fast as one with any other byte,
# and reads it before its first frame; a single character beyond Latin-1 besides makes it hold the
# whole page in two bytes per character. Markup, scripts, tables and styles name every character
# beyond ASCII by its code.
def script_escapes(text):
    """Script or JSON text in ASCII, each other character as a \\u escape, which a string, a
    template, a regular expression and a comment all read as the character itself."""
    def escape(match):
        units = match[0].encode("utf-16-be")
        return "".join(f"\\u{int.from_bytes(units[i:i + 2], 'big'):04x}" for i in range(0, len(units), 2))
    return BEYOND_ASCII.sub(escape, text)


def style_escapes(text):
    """Style sheet text in ASCII, each other character as a CSS escape."""
    return BEYOND_ASCII.sub(lambda match: f"\\{ord(match[0]):x} ", text)


BEYOND_ASCII = re.compile("[^\x00-\x7f]")


def in_markup(text):
    """Text for the page's markup, in ASCII, each other character as a reference."""
    return html.escape(text).encode("ascii", "xmlcharrefreplace").decode("ascii")


def in_script(text):
    """Text that cannot end the script element it stands in, in ASCII."""
    return script_escapes(text).replace("</", "<\\/")


IMPORT = re.compile(r"^import \{([\w\s,]+)\} from '\./([\w-]+\.mjs)';$")
EXPORT = re.compile(r"^export (?:async function|function|const|let) (\w+)")


def read_module(page, name):
    """The module's imports as (names, file) and its text without them."""
    imports = []
    body = []
    for number, line in enumerate(read_bytes(page / name).decode("utf-8").splitlines(), 1):
        if line.startswith("import "):
            match = IMPORT.match(line)
            if not match:
                fail(f"{name}:{number}: expected import {{ names }} from './file.mjs';")
            imports.append(([n.strip() for n in match[1].split(",") if n.strip()], match[2]))
        else:
            body.append(line)
    return imports, body


def joined_script(page, entry, provided=None, written=None):
    """The entry module and every module it imports, each once, a module after its imports, as
    one script, and the names each of them exports. Modules in `provided`, by name with the names
    they export, come from the first script instead. Without it the script is the first one,
    which keeps its modules as `firstFrame`. Modules in `written`, by name with their text, are
    the build's own, not files of the page."""
    provided = provided or {}
    written = written or {}
    parts = []
    done = {}
    bound = set()

    def add(name, importing):
        if name in done or name in bound:
            return
        if name in importing:
            fail(f"the page's modules import each other in a circle: {' -> '.join(importing + [name])}")
        if name in provided:
            bound.add(name)
            parts.append(f"const {{ {', '.join(provided[name])} }} = firstFrame['{name}'];")
            return
        imports, body = ([], written[name].splitlines()) if name in written else read_module(page, name)
        for _, dependency in imports:
            add(dependency, importing + [name])
        exported = [m[1] for m in map(EXPORT.match, body) if m]
        done[name] = exported
        text = "\n".join(line[len("export "):] if EXPORT.match(line) else line for line in body)
        parts.append(f"// ---- {name}\nconst {{ {', '.join(exported)} }} = (() => {{\n{text.strip()}\n"
                     f"return {{ {', '.join(exported)} }};\n}})();")

    add(entry, [])
    body = "'use strict';\n\n" + "\n\n".join(parts)
    if provided:
        return "(() => {\n" + body + "\n})();", done
    modules = ", ".join(f"'{name}': {{ {', '.join(names)} }}" for name, names in done.items())
    return "const firstFrame = (() => {\n" + body + f"\nreturn {{ {modules} }};\n}})();", done


# The browser reads every byte of the page before its first frame, so the page carries its script
# and styles without their comments and indentation, which are half of them.
def compact_script(text):
    """The script without its comment lines, indentation and empty lines. A line can only start
    inside a string where a template runs over lines, which the page's script has none of."""
    lines = []
    for number, line in enumerate(text.splitlines(), 1):
        if line.count("`") % 2:
            fail(f"the page's script line {number} continues a template on the next line: {line.strip()}")
        line = line.strip()
        if line and not line.startswith("//"):
            lines.append(line)
    return "\n".join(lines)


def compact_style(text):
    """The style sheet without its comments, indentation and empty lines."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return "\n".join(line.strip() for line in text.splitlines() if line.strip())


def joined_styles(page, names):
    """The named style sheets of the page, in this order."""
    return "\n\n".join(read_bytes(page / name).decode("utf-8").strip() for name in names)


# The first frame's style sheet is in the page; the controls', the self-check mode's and the
# lecturers' tools' come packed with the script that makes what they style.
FIRST_STYLE = ("page.css",)
PACKED_STYLES = ("controls.css", "practice.css", "lecturer.css")


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


INLINE_BLOCK = re.compile(r"<(script|style)>(.*?)</\1>", re.DOTALL)


def content_security_policy(page, inserted):
    """The policy that allows the page's own inline script and style blocks and the ones it
    inserts (by kind), and nothing else but data: fonts and images and compiling its WebAssembly
    module."""
    hashes = {"script": [], "style": []}
    for kind, text in INLINE_BLOCK.findall(page):
        hashes[kind].append(source_hash(text))
    for kind, texts in inserted.items():
        hashes[kind] += map(source_hash, texts)
    return (f"default-src 'none'; script-src {' '.join(hashes['script'])} 'wasm-unsafe-eval'; "
            f"style-src {' '.join(hashes['style'])}; font-src data:; img-src data:")


# The tables the first script needs: the messages of a page that cannot start.
FIRST_FRAME_TABLES = ("messages",)


def number(value):
    """A number as a script writes it: whole numbers without a point."""
    return str(int(value)) if float(value).is_integer() else repr(float(value))


def introduction_markup(tables):
    """The introduction's panel and its drawing: an element for its bar and one for each of its
    lines, which the first frame's style sheet places (introduction_style). The page has it on the
    screen before any script runs; the script makes the panel a control like the others
    (controls.mjs)."""
    panel = panel_row(tables)
    lines = "".join(f"<div>{in_markup(line['text'])}</div>" for line in tables["introduction"]["lines"])
    return (f'<div data-control="{in_markup(panel["name"])}">'
            f'<div class="introduction" aria-hidden="true"><div></div>{lines}</div></div>')


def introduction_style(tables):
    """The drawing's paper, its bar and its lines in the panel's own pixels, as the desktop
    stretches the drawing over the panel: places as shares of the drawing's width and height, and
    each line's size as a share of the panel's height, in a face whose glyphs are as much wider
    as the drawing is stretched (subsetfonts.py). A line stands with its baseline where the
    desktop draws it: with no height of its own (page.css), the line box has its face's ascent
    and descent centred on its top."""
    intro = tables["introduction"]
    face = tables["faces"][intro["face"]]
    width, height = intro["width"], intro["height"]
    share = lambda part, whole: f"{number(round(100 * part / whole, 4))}%"
    bar = intro["bar"]
    rules = [f".introduction {{ font-family: {face['family']}; font-weight: {face['weight']};"
             f" background: {intro['background']}; }}",
             f".introduction > :first-child {{ left: {share(bar['left'], width)};"
             f" top: {share(bar['top'], height)}; width: {share(bar['right'] - bar['left'], width)};"
             f" height: {share(bar['bottom'] - bar['top'], height)}; background: {bar['colour']}; }}"]
    for child, line in enumerate(intro["lines"], 2):
        size = line["size"]
        middle = line["top"] + (size["baselineBelowTop"] + size["baselineAboveBottom"]) / 2
        rules.append(f".introduction > :nth-child({child}) {{ left: {share(line['x'], width)};"
                     f" top: {share(middle, height)};"
                     f" font-size: {number(round(100 * size['em'] / height, 5))}cqh; color: {line['colour']}; }}")
    return "\n".join(rules)


def first_frame_style(tables):
    """The window's place until the script places it, as zoom.mjs places it: as large as the
    viewport at the browser's 100 % holds, enlarged or shrunk by the browser's zoom (which the
    first script sets), centred or from the top left where it is larger, on whole pixels; with
    the panel where the control table puts it."""
    client = tables["client"]
    width, height = number(client["width"]), number(client["height"])
    panel = panel_row(tables)
    rect = panel["rect"]
    fitted = f"var(--browser-zoom, 1) * min(100vw, 100vh * {width} / {height})"
    left = f"max(0px, (100vw - {fitted}) / 2)"
    top = f"max(0px, (100vh - {fitted} * {height} / {width}) / 2)"
    share = lambda part, whole: f"calc(100% * {number(part)} / {whole})"
    # Where the browser rounds in style sheets, round() gives whole pixels.
    return (
        f"#form1.unplaced {{ width: calc({fitted}); height: calc({fitted} * {height} / {width});"
        f" left: calc({left}); top: calc({top});"
        f" left: round(nearest, {left}, 1px); top: round(nearest, {top}, 1px); }}\n"
        f'#form1.unplaced > [data-control="{panel["name"]}"] {{'
        f" left: {share(rect['left'], width)}; top: {share(rect['top'], height)};"
        f" width: {share(rect['width'], width)}; height: {share(rect['height'], height)}; }}")


def packed(parts):
    """The parts, by name, as packed.mjs unpacks them: four bytes of the directory's length, the
    directory ([name, length] pairs as JSON), the parts in its order, all in one gzip stream.
    mtime=0 keeps the page the same for the same parts."""
    directory = json.dumps([[name, len(data)] for name, data in parts.items()]).encode("ascii")
    stream = len(directory).to_bytes(4, "little") + directory + b"".join(parts.values())
    return base64.b64encode(gzip.compress(stream, compresslevel=9, mtime=0)).decode("ascii")


def json_text(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def fill(template, values):
    for key, value in values.items():
        placeholder = f"@{key}@"
        if placeholder not in template:
            fail(f"the page has no {placeholder}")
        template = template.replace(placeholder, value)
    return template


def main():
    parser = argparse.ArgumentParser(description="Puts the web page together as one HTML file.")
    for option in ("--page-dir", "--tables", "--module", "--fonts", "--icon", "--output"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    page = pathlib.Path(args.page_dir)
    unplaced = sorted({p.name for p in page.glob("*.css")} - set(FIRST_STYLE + PACKED_STYLES))
    if unplaced:
        fail(f"the style sheets {', '.join(unplaced)} are neither in the page nor packed")
    fonts = {face: read_bytes(pathlib.Path(args.fonts) / f"{face}.woff2") for face in FACES}
    try:
        tables = json.loads(read_bytes(args.tables).decode("utf-8"))
        title = tables["title"]
        needs_script = tables["messages"]["needsScript"]
        turn_device = tables["messages"]["turnDevice"]
        scripts_refused = tables["messages"]["scriptsRefused"]
        introduction_face = tables["introduction"]["face"]
        first_tables = {key: tables[key] for key in FIRST_FRAME_TABLES}
        if introduction_face not in FACES:
            fail(f"the introduction's face '{introduction_face}' is none of the page's faces")
        introduction = introduction_markup(tables)
        first_style = first_frame_style(tables) + "\n" + introduction_style(tables)
        face = tables["faces"][introduction_face]
        face_family, face_weight = face["family"], face["weight"]
    except (ValueError, KeyError, TypeError, StopIteration):
        fail(f"'{args.tables}' holds no tables with a title, the page's messages, the faces, the"
             " introduction and its panel")
    # The introduction's face travels in the first script, which makes it, as a string: a
    # script reads its own text faster than any element of the page.
    face_module = ("export const introductionFace = {"
                   f" family: {json.dumps(face_family)}, weight: {json.dumps(str(face_weight))},"
                   f" bytes: '{base64.b64encode(fonts[introduction_face]).decode('ascii')}' }};")
    first_script, first_modules = joined_script(page, "first.mjs",
                                                written={"introductionface.mjs": face_module})
    main_script, _ = joined_script(page, "main.mjs", first_modules)
    main_script = script_escapes(compact_script(main_script))
    packed_style = style_escapes(compact_style(joined_styles(page, PACKED_STYLES)))

    rest_tables = {key: value for key, value in tables.items() if key not in first_tables}
    rest = packed({
        "script": main_script.encode("ascii"),
        "style": packed_style.encode("ascii"),
        "tables": json_text(rest_tables).encode("utf-8"),
        "module": read_bytes(args.module),
        **{face: data for face, data in fonts.items() if face != introduction_face},
    })
    style = first_style + "\n" + compact_style(joined_styles(page, FIRST_STYLE))
    result = fill(read_bytes(page / "page.html").decode("utf-8"), {
        "TITLE": in_markup(title),
        "NEEDS_SCRIPT": in_markup(needs_script),
        "TURN_DEVICE": in_markup(turn_device),
        "SCRIPTS_REFUSED": in_markup(scripts_refused),
        "INTRODUCTION": introduction,
        "STYLE": style_escapes(style),
        "TABLES": in_script(json_text(first_tables)),
        "PACKED": rest,
        "ICON": base64.b64encode(read_bytes(args.icon)).decode("ascii"),
        "SCRIPT": in_script(compact_script(first_script)),
    })
    # The policy's meta element holds no inline block itself, so it is filled in last.
    result = fill(result, {"POLICY": html.escape(content_security_policy(
        result, {"script": [main_script], "style": [packed_style]}))})
    beyond = BEYOND_ASCII.search(result)
    if beyond:
        fail(f"the page holds U+{ord(beyond[0]):04X} beyond ASCII at offset {beyond.start()}")
    try:
        pathlib.Path(args.output).write_text(result, encoding="utf-8")
    except OSError as error:
        fail(f"cannot write '{args.output}': {error.strerror}")


if __name__ == "__main__":
    main()
