#!/usr/bin/python3
"""Puts the web page together as one self-contained HTML file: the page's markup, styles and script,
the tables, the fonts and the WebAssembly module, so that it works opened straight from a file.

The introduction is written into the markup from the tables, once in every language, with the
rules that place the window until the script does and the introduction's lines in the style
sheet, so that the first frame waits for no script but the first, which makes the introduction's
face from bytes it carries and chooses the language; the style sheet shows the introduction of
the document's language alone.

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

Which forms of import and export the modules may use, and how the style sheets and the markup
are joined: page/README.md.

Usage: assemble.py --page-dir DIR --tables FILE --module FILE --fonts DIR --icon FILE --output FILE
       [--depfile FILE]
"""

import argparse
import base64
import gzip
import hashlib
import html
import json
import os
import pathlib
import re
import sys

import pagefaces
from pagefaces import FACES, panel_row


def fail(message):
    print(f"assemble.py: {message}", file=sys.stderr)
    sys.exit(2)


# Every file the page is made from, for the build's depfile (--depfile).
READ = []


def read_bytes(path):
    READ.append(pathlib.Path(path))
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


# The forms of import and export the modules may use (page/README.md): one statement a line, at
# its start. The modules are joined into one scope, so the names they export are the page's own.
IMPORT = re.compile(r"import \{([^{}]*)\} from '\./([\w-]+\.mjs)';")
EXPORT = re.compile(r"export (?:async function|function|class|const|let)"
                    r" ([A-Za-z_$][\w$]*)(?![\w$])")
IMPORT_FORM = "`import { a, b } from './file.mjs';`"
EXPORT_FORM = ("`export function`, `export async function`, `export class`, `export const` or"
               " `export let` with one name")
# The keywords as words of the code, not as a property (texts.export), a key ({ export: 1 }) or part
# of a word (exports).
KEYWORD = re.compile(r"(?<![\w$.])(import|export)(?![\w$]|\s*:)")
DYNAMIC_IMPORT = re.compile(r"(?<![\w$.])import\s*\(")
IMPORT_META = re.compile(r"(?<![\w$.])import\s*\.\s*meta\b")
# The joined scripts' own name for the first script's modules (joined_script).
RESERVED = ("firstFrame",)


class Module:
    """A module of the page: its imports as (names, file, line), its exports as (name, line) and
    its text without its imports. Its messages name it by `where`, its path."""

    def __init__(self, where, text):
        self.where = where
        self.imports = []
        self.exports = []
        self.body = []
        for number, line in enumerate(text.splitlines(), 1):
            self.read_line(number, line)

    def refuse(self, number, message, line):
        shown = line.strip()
        fail(f"{self.where}:{number}: {message}: {shown[:80]}{' ...' if len(shown) > 80 else ''}")

    def read_line(self, number, line):
        if line.strip().startswith("//"):
            self.body.append(line)
            return
        # The page's script is compacted line by line (compact_script), which only a string or
        # template that ends on its own line survives.
        if line.count("`") % 2:
            self.refuse(number, "a template continues on the next line, which the page's compacted"
                        " script cannot keep", line)
        if line.rstrip().endswith("\\"):
            self.refuse(number, "a string continues on the next line, which the page's compacted"
                        " script cannot keep", line)
        # What stands before a comment; a // in a string or a regular expression cuts it short
        # too, so what follows one goes unchecked.
        code = line.split("//", 1)[0]
        if DYNAMIC_IMPORT.search(code):
            self.refuse(number, "import() would load a file at run time, which the page does not"
                        " carry; import it with " + IMPORT_FORM, line)
        if IMPORT_META.search(code):
            self.refuse(number, "import.meta has no meaning in the page's joined classic scripts",
                        line)
        keywords = list(KEYWORD.finditer(code))
        if not keywords:
            self.body.append(line)
            return
        misplaced = next((k for i, k in enumerate(keywords) if i or k.start()), None)
        if misplaced:
            self.refuse(number, f"'{misplaced[1]}' is read only at the start of a line, one"
                        " statement a line (and not as a word in a string)", line)
        if keywords[0][1] == "import":
            self.read_import(number, line)
            return
        match = EXPORT.match(line)
        if not match:
            self.refuse(number, f"an export is read only as {EXPORT_FORM}", line)
        if match[1] in RESERVED:
            self.refuse(number, f"'{match[1]}' is the joined script's own name", line)
        self.exports.append((match[1], number))
        self.body.append(line[len("export "):])

    def read_import(self, number, line):
        match = IMPORT.fullmatch(line)
        if not match:
            self.refuse(number, f"an import is read only as {IMPORT_FORM}, alone on its line", line)
        names = [name.strip() for name in match[1].split(",")]
        if names and not names[-1]:
            names.pop()
        for name in names:
            if " as " in f" {name} ":
                self.refuse(number, "an import cannot rename what it imports (as); the modules"
                            " share one scope, so each name is the same everywhere", line)
            if not re.fullmatch(r"[A-Za-z_$][\w$]*", name):
                self.refuse(number, f"an import names its bindings separated by commas,"
                            f" not '{name}'", line)
        if not names:
            self.refuse(number, "an import names at least one binding", line)
        self.imports.append((names, match[2], number))


def joined_script(page, entry, provided=None, written=None):
    """The entry module and every module it imports, each once, a module after its imports, as
    one script, and the names each of them exports. Modules in `provided`, by name with the names
    they export, come from the first script instead. Without it the script is the first one,
    which keeps its modules as `firstFrame`. Modules in `written`, by name with their text, are
    the build's own, not files of the page.

    The modules share the script's scope: each is a function whose exports become constants of
    the script. So a name is exported by one module alone, and a module imports only what the
    module it names exports."""
    provided = provided or {}
    written = written or {}
    parts = []
    done = {}
    bound = set()
    declared = {}

    def declare(name, where):
        if name in declared:
            fail(f"{where}: '{name}' is exported by {declared[name]} too; the page's modules share"
                 " one scope, so an exported name is one module's alone")
        declared[name] = where

    def add(name, importing, via=None):
        if name in done or name in bound:
            return
        if name in importing:
            fail(f"{via}: the page's modules import each other in a circle, which the joined script"
                 f" cannot order: {' -> '.join(importing + [name])}")
        if name in provided:
            bound.add(name)
            for exported in provided[name]:
                declare(exported, f"{name} (in the first script)")
            parts.append(f"const {{ {', '.join(provided[name])} }} = firstFrame['{name}'];")
            return
        if name in written:
            module = Module(f"{name} (written by assemble.py)", written[name])
        else:
            module = Module(page / name, read_bytes(page / name).decode("utf-8"))
        for names, dependency, number in module.imports:
            if dependency not in written and dependency not in provided \
                    and not (page / dependency).is_file():
                fail(f"{module.where}:{number}: imports './{dependency}', which the page's folder"
                     f" {page} does not hold")
            add(dependency, importing + [name], f"{module.where}:{number}")
            exports = done.get(dependency, provided.get(dependency, ()))
            missing = [n for n in names if n not in exports]
            if missing:
                fail(f"{module.where}:{number}: './{dependency}' exports no {', '.join(missing)}")
        for exported, number in module.exports:
            declare(exported, f"{module.where}:{number}")
        exported = [n for n, _ in module.exports]
        done[name] = exported
        text = "\n".join(module.body)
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
    """The script without its comment lines, indentation and empty lines. A line could only
    start inside a string where a template or a string runs over lines, which Module refuses."""
    lines = (line.strip() for line in text.splitlines())
    return "\n".join(line for line in lines if line and not line.startswith("//"))


def compact_style(text):
    """The style sheet without its comments, indentation and empty lines."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return "\n".join(line.strip() for line in text.splitlines() if line.strip())


# The first frame's style sheet is in the page; every other one comes packed with the script that
# makes what it styles, all of them in the order of their names.
FIRST_STYLE = "page.css"


def packed_style_names(page):
    READ.append(page)
    return sorted(p.name for p in page.glob("*.css") if p.name != FIRST_STYLE)


def joined_styles(page, names):
    """The named style sheets of the page, in this order."""
    return "\n\n".join(read_bytes(page / name).decode("utf-8").strip() for name in names)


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


# The texts the first script needs, in every language: the messages of a page that cannot start.
FIRST_FRAME_TEXTS = ("messages",)


def overlaid(base, over):
    """The tables with a language's texts laid over them (pagetables.cpp): objects key by key,
    lists item by item, the text in place of what stands under it."""
    if isinstance(base, dict) and isinstance(over, dict):
        return {**base, **{key: overlaid(base[key], value) if key in base else value
                           for key, value in over.items()}}
    if isinstance(base, list) and isinstance(over, list):
        return [overlaid(b, o) for b, o in zip(base, over)] + base[len(over):]
    return over


def in_language(tables, code):
    """The tables in one language, without the texts of the others."""
    rest = {key: value for key, value in tables.items() if key != "texts"}
    return overlaid(rest, tables["texts"][code])


def split_texts(tables):
    """The first script's tables, the texts it needs in every language, and the rest."""
    first = {"texts": {code: {key: texts[key] for key in FIRST_FRAME_TEXTS}
                       for code, texts in tables["texts"].items()}}
    rest = {**tables, "texts": {code: {key: value for key, value in texts.items()
                                       if key not in FIRST_FRAME_TEXTS}
                                for code, texts in tables["texts"].items()}}
    return first, rest


def in_every_language(languages, text_of):
    """A sentence the page shows without its scripts, which cannot choose the language: each
    language's as a paragraph in that language, once for languages that say the same."""
    paragraphs = {}
    for code, tables in languages.items():
        paragraphs.setdefault(text_of(tables), code)
    return "".join(f'<p lang="{in_markup(code)}">{in_markup(text)}</p>'
                   for text, code in paragraphs.items())


def per_language(languages, markup_of, tag, classes=(), attributes=""):
    """Markup once for each language, each in an element in that language, of more classes and
    attributes if given; the style sheet shows the document's language's alone
    (language_style)."""
    names = " ".join((*classes, "per-language"))
    return "".join(f'<{tag} class="{names}" lang="{in_markup(code)}"{attributes}>'
                   f'{markup_of(tables)}</{tag}>' for code, tables in languages.items())


def language_style(codes):
    """Of what the markup holds once per language, only the document's language's: the first
    script sets the document's language before the first frame, and with no script it is the
    default's, which the markup names."""
    return "\n".join(f'html:not([lang="{code}"]) .per-language[lang="{code}"] {{ display: none; }}'
                     for code in codes)


def number(value):
    """A number as a script writes it: whole numbers without a point."""
    return str(int(value)) if float(value).is_integer() else repr(float(value))


def introduction_markup(tables, languages):
    """The introduction's panel and its drawing in each language: an element for its bar and one
    for each of its lines, which the first frame's style sheet places (introduction_style). The
    page has it on the screen before any script runs; the script makes the panel a control like
    the others (controls.mjs). Each language's drawing for a circuit of two steps follows, which
    the style sheet shows in its place where the panel says the circuit has two (page.css)."""
    panel = panel_row(tables)
    lines = lambda introduction: "<div></div>" + "".join(
        f"<div>{in_markup(line['text'])}</div>" for line in introduction["lines"])
    drawings = per_language(languages, lambda texts: lines(texts["introduction"]), "div",
                            ("introduction",), ' aria-hidden="true"')
    two_steps = per_language(languages, lambda texts: lines(texts["introduction"]["twoSteps"]),
                             "div", ("introduction", "two-steps"), ' aria-hidden="true"')
    return f'<div data-control="{in_markup(panel["name"])}">{drawings}{two_steps}</div>'


def introduction_style(tables, languages):
    """The drawing's paper, its bar and its lines in the panel's own pixels, as the desktop
    stretches the drawing over the panel: places as shares of the drawing's width and height, and
    each line's size as a share of the panel's height, in a face whose glyphs are as much wider
    as the drawing is stretched (subsetfonts.py). A line stands with its baseline where the
    desktop draws it: with no height of its own (page.css), the line box has its face's ascent
    and descent centred on its top. Each language breaks and places its lines as it must; a line
    that stands alike in every language has one rule for all."""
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
    def placed(line):
        size = line["size"]
        middle = line["top"] + (size["baselineBelowTop"] + size["baselineAboveBottom"]) / 2
        return (f"left: {share(line['x'], width)}; top: {share(middle, height)};"
                f" font-size: {number(round(100 * size['em'] / height, 5))}cqh; color: {line['colour']};")
    places = {code: [placed(line) for line in texts["introduction"]["lines"]]
              for code, texts in languages.items()}
    codes = list(places)
    for child in range(max(map(len, places.values()))):
        at = {code: lines[child] for code, lines in places.items() if child < len(lines)}
        if len(at) == len(places) and len(set(at.values())) == 1:
            rules.append(f".introduction > :nth-child({child + 2}) {{ {at[codes[0]]} }}")
        else:
            rules += [f'.introduction[lang="{code}"] > :nth-child({child + 2}) {{ {rule} }}'
                      for code, rule in at.items()]
    # The drawing of two steps: a rule of its own only where a line stands elsewhere than the
    # rules above put the line of its number.
    for code, texts in languages.items():
        for child, line in enumerate(texts["introduction"]["twoSteps"]["lines"]):
            rule = placed(line)
            if child >= len(places[code]) or places[code][child] != rule:
                rules.append(f'.introduction.two-steps[lang="{code}"] > :nth-child({child + 2})'
                             f' {{ {rule} }}')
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


PLACEHOLDER = re.compile(r"@[A-Z_]+@")


def fill(template, values):
    for key, value in values.items():
        placeholder = f"@{key}@"
        if placeholder not in template:
            fail(f"the page's markup (page.html) has no {placeholder}")
        template = template.replace(placeholder, value)
    return template


def depfile_path(path):
    """A path as Make and Ninja read it in a rule."""
    return os.path.abspath(path).replace("$", "$$").replace("#", "\\#").replace(" ", "\\ ")


def write_depfile(depfile, output):
    """The files the page was made from, this script and its module among them, as the
    prerequisites of the output: a build tool makes the page again when one of them changes. The
    page's folder is one of them, so a file added to it or taken out counts as a change too."""
    sources = [pathlib.Path(__file__), pathlib.Path(pagefaces.__file__), *READ]
    names = list(dict.fromkeys(depfile_path(path) for path in sources))
    rule = f"{depfile_path(output)}: \\\n" + " \\\n".join(f"  {name}" for name in names) + "\n"
    try:
        pathlib.Path(depfile).write_text(rule, encoding="utf-8")
    except OSError as error:
        fail(f"cannot write '{depfile}': {error.strerror}")


def main():
    parser = argparse.ArgumentParser(description="Puts the web page together as one HTML file.")
    for option in ("--page-dir", "--tables", "--module", "--fonts", "--icon", "--output"):
        parser.add_argument(option, required=True)
    parser.add_argument("--depfile", help="also write the files the page is made from, as a"
                        " Makefile rule for the output")
    args = parser.parse_args()

    page = pathlib.Path(args.page_dir)
    packed_styles = packed_style_names(page)
    fonts = {face: read_bytes(pathlib.Path(args.fonts) / f"{face}.woff2") for face in FACES}
    try:
        tables = json.loads(read_bytes(args.tables).decode("utf-8"))
        codes = [language["code"] for language in tables["languages"]["all"]]
        default = tables["languages"]["default"]
        languages = {code: in_language(tables, code) for code in codes}
        title = languages[default]["title"]
        introduction_face = tables["introduction"]["face"]
        first_tables, rest_tables = split_texts(tables)
        if introduction_face not in FACES:
            fail(f"the introduction's face '{introduction_face}' is none of the page's faces")
        introduction = introduction_markup(tables, languages)
        needs_script = in_every_language(languages, lambda t: t["messages"]["needsScript"])
        scripts_refused = in_every_language(languages, lambda t: t["messages"]["scriptsRefused"])
        turn_device = per_language(languages, lambda t: in_markup(t["messages"]["turnDevice"]),
                                   "span")
        first_style = "\n".join((first_frame_style(tables), introduction_style(tables, languages),
                                 language_style(codes)))
        face = tables["faces"][introduction_face]
        face_family, face_weight = face["family"], face["weight"]
        page_languages = {"codes": codes, "default": default,
                          "fallback": tables["languages"]["fallback"],
                          "titles": {code: languages[code]["title"] for code in codes}}
    except (ValueError, KeyError, TypeError, StopIteration):
        fail(f"'{args.tables}' holds no tables with the languages and their texts, the faces, the"
             " introduction and its panel")
    # The introduction's face travels in the first script, which makes it, as a string: a
    # script reads its own text faster than any element of the page.
    face_module = ("export const introductionFace = {"
                   f" family: {json.dumps(face_family)}, weight: {json.dumps(str(face_weight))},"
                   f" bytes: '{base64.b64encode(fonts[introduction_face]).decode('ascii')}' }};")
    # How the first script chooses the language, from the tables (web/pagetables.cpp).
    languages_module = f"export const pageLanguages = {json.dumps(page_languages)};"
    written = {"introductionface.mjs": face_module, "pagelanguages.mjs": languages_module}
    mine = sorted(str(page / name) for name in written if (page / name).exists())
    if mine:
        fail(f"{', '.join(mine)}: a module of this name is the build's own, written by assemble.py")
    first_script, first_modules = joined_script(page, "first.mjs", written=written)
    main_script, main_modules = joined_script(page, "main.mjs", first_modules)
    unused = sorted({p.name for p in page.glob("*.mjs")} - set(first_modules) - set(main_modules))
    if unused:
        fail(f"{', '.join(str(page / name) for name in unused)}: imported neither from first.mjs"
             " nor from main.mjs, so not in the page; import it, or take it out of the page's"
             " folder")
    main_script = script_escapes(compact_script(main_script))
    packed_style = style_escapes(compact_style(joined_styles(page, packed_styles)))

    rest = packed({
        "script": main_script.encode("ascii"),
        "style": packed_style.encode("ascii"),
        "tables": json_text(rest_tables).encode("utf-8"),
        "module": read_bytes(args.module),
        **{face: data for face, data in fonts.items() if face != introduction_face},
    })
    style = first_style + "\n" + compact_style(joined_styles(page, (FIRST_STYLE,)))
    values = {
        "LANGUAGE": in_markup(default),
        "TITLE": in_markup(title),
        "NEEDS_SCRIPT": needs_script,
        "TURN_DEVICE": turn_device,
        "SCRIPTS_REFUSED": scripts_refused,
        "INTRODUCTION": introduction,
        "STYLE": style_escapes(style),
        "TABLES": in_script(json_text(first_tables)),
        "PACKED": rest,
        "ICON": base64.b64encode(read_bytes(args.icon)).decode("ascii"),
        "SCRIPT": in_script(compact_script(first_script)),
    }
    template = read_bytes(page / "page.html").decode("utf-8")
    known = sorted(f"@{key}@" for key in [*values, "POLICY"])
    for number, line in enumerate(template.splitlines(), 1):
        for placeholder in PLACEHOLDER.findall(line):
            if placeholder not in known:
                fail(f"{page / 'page.html'}:{number}: {placeholder} is none of the build's"
                     f" placeholders ({', '.join(known)})")
    result = fill(template, values)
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
    if args.depfile:
        write_depfile(args.depfile, args.output)


if __name__ == "__main__":
    main()
