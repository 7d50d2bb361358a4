#!/usr/bin/env python3
"""assemble.py on pages of a few lines: every form of import and export that web/page/README.md
names as read is joined into a page whose scripts run (in Node) and compute what the snippets
compute; every other form ends assemble.py with status 2 and a message that names the file and
the line, and writes no page. The depfile names exactly the files the page was made from.

Usage: assemble_test.py ASSEMBLE_PY PAGE_DIR TABLES FONTS_DIR ICON
(the build's tables and fonts; PAGE_DIR gives the page's markup)."""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from pageparts import depfile_entries, unpacked

ASSEMBLE, REAL_PAGE, TABLES, FONTS, ICON = sys.argv[1:6]
MARKUP = pathlib.Path(REAL_PAGE, "page.html").read_text(encoding="utf-8")

# Every case starts from this page: the real markup, an empty first style sheet and entry points
# that do nothing. A case's files replace these or join them.
BASE = {"page.html": MARKUP, "page.css": "", "first.mjs": "", "main.mjs": ""}

PARTS = """export function twice(x) {
    return 2 * x;
}
export async function later() {
    return 1;
}
export class Box {
    constructor(value) {
        this.value = value;
    }
}
export const base = 10;
export let count = 0;
"""

# (what, files, what the page's scripts leave in `seen`)
ACCEPTED = [
    ("a function, an async function, a class, a const and a let",
     {"parts.mjs": PARTS,
      "main.mjs": "import { twice, later, Box, base, count } from './parts.mjs';\n"
                  "globalThis.seen = [twice(base), new Box(3).value, count, typeof later];\n"},
     [20, 3, 0, "function"]),
    ("a trailing comma, one module on two lines, a module imported by two",
     {"x.mjs": "export const a = 1;\nexport const b = 2;\n",
      "y.mjs": "import { a } from './x.mjs';\nexport function c() {\n    return a + 10;\n}\n",
      "main.mjs": "import { a, } from './x.mjs';\nimport { b } from './x.mjs';\n"
                  "import { c } from './y.mjs';\nglobalThis.seen = [a, b, c()];\n"},
     [1, 2, 11]),
    ("the first script's modules, the same objects in the main script",
     {"shared.mjs": "export const box = { n: 0 };\n",
      "first.mjs": "import { box } from './shared.mjs';\nbox.n += 1;\n"
                   "export const handed = 'first';\n",
      "main.mjs": "import { box } from './shared.mjs';\nimport { handed } from './first.mjs';\n"
                  "box.n += 1;\nglobalThis.seen = [box.n, handed];\n"},
     [2, "first"]),
    ("the words as properties, parts of names and in comments",
     {"main.mjs": "// import { nothing } from './nowhere.mjs';\n"
                  "//     export default 3;\n"
                  "const texts = { export: 'E', import: 'I' };\n"
                  "const exports = { importTables: 4 };\n"
                  "function exported() {\n"
                  "    return texts.export + texts.import;  // export them\n"
                  "}\n"
                  "globalThis.seen = [exported(), exports.importTables];\n"},
     ["EI", 4]),
    ("a // in a string, a template on one line, a backslash inside a string",
     {"main.mjs": "const where = 'a//b';\nconst joined = `${where}!`;\n"
                  "globalThis.seen = [joined, 'c\\\\d'.length];\n"},
     ["a//b!", 3]),
]

IMPORTS_A = {"a.mjs": "export const a = 1;\n"}

# (what, files, the message's start: the file and line it names, and what it says)
REFUSED = [
    ("a default import", {**IMPORTS_A, "main.mjs": "\nimport a from './a.mjs';\n"},
     r"main\.mjs:2: an import is read only as `import \{ a, b \} from './file\.mjs';`,"
     r" alone on its line"),
    ("a namespace import", {**IMPORTS_A, "main.mjs": "import * as a from './a.mjs';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("an import for its effects", {**IMPORTS_A, "main.mjs": "import './a.mjs';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("an import that renames", {**IMPORTS_A, "main.mjs": "import { a as b } from './a.mjs';\n"},
     r"main\.mjs:1: an import cannot rename what it imports"),
    ("names without a comma", {**IMPORTS_A, "main.mjs": "import { a b } from './a.mjs';\n"},
     r"main\.mjs:1: an import names its bindings separated by commas, not 'a b'"),
    ("an import of nothing", {**IMPORTS_A, "main.mjs": "import { } from './a.mjs';\n"},
     r"main\.mjs:1: an import names at least one binding"),
    ("double quotes", {**IMPORTS_A, "main.mjs": "import { a } from \"./a.mjs\";\n"},
     r"main\.mjs:1: an import is read only as"),
    ("no semicolon", {**IMPORTS_A, "main.mjs": "import { a } from './a.mjs'\n"},
     r"main\.mjs:1: an import is read only as"),
    ("a comment after the import",
     {**IMPORTS_A, "main.mjs": "import { a } from './a.mjs'; // one\n"},
     r"main\.mjs:1: an import is read only as"),
    ("a file in another folder", {"main.mjs": "import { a } from '../a.mjs';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("a file in a subfolder", {"main.mjs": "import { a } from './sub/a.mjs';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("a file that is no .mjs", {"main.mjs": "import { a } from './a.js';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("an import over several lines",
     {**IMPORTS_A, "main.mjs": "import {\n    a,\n} from './a.mjs';\n"},
     r"main\.mjs:1: an import is read only as"),
    ("an indented import", {**IMPORTS_A, "main.mjs": "  import { a } from './a.mjs';\n"},
     r"main\.mjs:1: 'import' is read only at the start of a line"),
    ("an import after a statement",
     {**IMPORTS_A, "main.mjs": "let x; import { a } from './a.mjs';\n"},
     r"main\.mjs:1: 'import' is read only at the start of a line"),
    ("import()", {**IMPORTS_A, "main.mjs": "const a = 1;\nimport('./a.mjs').then(() => a);\n"},
     r"main\.mjs:2: import\(\) would load a file at run time"),
    ("import() inside a line",
     {**IMPORTS_A,
      "main.mjs": "async function f() {\n    return (await import('./a.mjs')).a;\n}\n"},
     r"main\.mjs:2: import\(\) would load a file at run time"),
    ("import.meta", {"main.mjs": "const here = import.meta.url;\n"},
     r"main\.mjs:1: import\.meta has no meaning"),
    ("a file that is not there", {"main.mjs": "import { a } from './gone.mjs';\n"},
     r"main\.mjs:1: imports './gone\.mjs', which the page's folder .* does not hold"),
    ("a name the module does not export",
     {**IMPORTS_A, "main.mjs": "\n\nimport { a, z } from './a.mjs';\n"},
     r"main\.mjs:3: './a\.mjs' exports no z"),
    ("a name only the module's own", {"a.mjs": "const a = 1;\n",
                                      "main.mjs": "import { a } from './a.mjs';\n"},
     r"main\.mjs:1: './a\.mjs' exports no a"),
    ("the second name of a declaration", {"a.mjs": "export const a = 1, b = 2;\n",
                                          "main.mjs": "import { b } from './a.mjs';\n"},
     r"main\.mjs:1: './a\.mjs' exports no b"),
    ("modules that import each other",
     {"a.mjs": "import { b } from './b.mjs';\nexport const a = 1;\n",
      "b.mjs": "import { a } from './a.mjs';\nexport const b = 2;\n",
      "main.mjs": "import { a } from './a.mjs';\n"},
     r"b\.mjs:1: the page's modules import each other in a circle"
     r".*main\.mjs -> a\.mjs -> b\.mjs -> a\.mjs"),
    ("a default export", {"main.mjs": "export default function () {}\n"},
     r"main\.mjs:1: an export is read only as `export function`, `export async function`,"
     r" `export class`"),
    ("an export list", {"main.mjs": "const a = 1;\nexport { a };\n"},
     r"main\.mjs:2: an export is read only as"),
    ("an export from another module", {**IMPORTS_A, "main.mjs": "export { a } from './a.mjs';\n"},
     r"main\.mjs:1: an export is read only as"),
    ("an export of everything", {**IMPORTS_A, "main.mjs": "export * from './a.mjs';\n"},
     r"main\.mjs:1: an export is read only as"),
    ("an export with var", {"main.mjs": "export var a = 1;\n"},
     r"main\.mjs:1: an export is read only as"),
    ("an export that destructures", {"main.mjs": "export const { a, b } = { a: 1, b: 2 };\n"},
     r"main\.mjs:1: an export is read only as"),
    ("an exported generator", {"main.mjs": "export function* count() {}\n"},
     r"main\.mjs:1: an export is read only as"),
    ("an indented export", {"main.mjs": "{\n    export function f() {}\n}\n"},
     r"main\.mjs:2: 'export' is read only at the start of a line"),
    ("an export after a statement", {"main.mjs": "const a = 1; export { a };\n"},
     r"main\.mjs:1: 'export' is read only at the start of a line"),
    ("two exports on one line", {"main.mjs": "export const a = 1; export const b = 2;\n"},
     r"main\.mjs:1: 'export' is read only at the start of a line"),
    ("the word in a string", {"main.mjs": "const label = 'Moodle import';\n"},
     r"main\.mjs:1: 'import' is read only at the start of a line"),
    ("one name exported by two modules",
     {"a.mjs": "export const shared = 1;\n", "b.mjs": "\nexport function shared() {}\n",
      "main.mjs": "import { shared } from './a.mjs';\nimport { shared } from './b.mjs';\n"},
     r"b\.mjs:2: 'shared' is exported by .*a\.mjs:1 too"),
    ("a name of the first script exported again in the main script",
     {"first.mjs": "export const handed = 1;\n", "b.mjs": "export const handed = 2;\n",
      "main.mjs": "import { handed } from './first.mjs';\nimport { handed } from './b.mjs';\n"},
     r"b\.mjs:1: 'handed' is exported by first\.mjs \(in the first script\) too"),
    ("a name exported twice by one module",
     {"main.mjs": "export let a = 1;\nexport function a() {}\n"},
     r"main\.mjs:2: 'a' is exported by .*main\.mjs:1 too"),
    ("the joined script's own name", {"main.mjs": "export const firstFrame = {};\n"},
     r"main\.mjs:1: 'firstFrame' is the joined script's own name"),
    ("a template over two lines", {"main.mjs": "const text = `one\ntwo`;\n"},
     r"main\.mjs:1: a template continues on the next line"),
    ("a string over two lines", {"main.mjs": "const text = 'one\\\ntwo';\n"},
     r"main\.mjs:1: a string continues on the next line"),
    ("a module nothing imports",
     {**IMPORTS_A, "main.mjs": "import { a } from './a.mjs';\n",
      "stray.mjs": "export const s = 1;\n"},
     r"stray\.mjs: imported neither from first\.mjs nor from main\.mjs"),
    ("the build's own module as a file", {"introductionface.mjs": "export const x = 1;\n"},
     r"introductionface\.mjs: a module of this name is the build's own"),
    ("a placeholder the build does not fill",
     {"page.html": MARKUP.replace("<body>\n", "<body>\n<p>@GREETING@</p>\n")},
     r"page\.html:%d: @GREETING@ is none of the build's placeholders"
     % (MARKUP[:MARKUP.index("<body>\n")].count("\n") + 2)),
    ("markup without a placeholder of the build", {"page.html": MARKUP.replace("@SCRIPT@", "")},
     r"the page's markup \(page\.html\) has no @SCRIPT@"),
]


def make_page(folder, files):
    page = pathlib.Path(folder, "page")
    page.mkdir()
    for name, text in {**BASE, **files}.items():
        (page / name).write_text(text, encoding="utf-8")
    return page


def assemble(page, folder):
    module = pathlib.Path(folder, "module.wasm")
    module.write_bytes(b"\0asm\1\0\0\0")
    output = pathlib.Path(folder, "page out.html")
    depfile = pathlib.Path(folder, "page out.html.d")
    run = subprocess.run([sys.executable, "-B", ASSEMBLE, "--page-dir", str(page),
                          "--tables", TABLES, "--module", str(module), "--fonts", FONTS,
                          "--icon", ICON, "--output", str(output), "--depfile", str(depfile)],
                         capture_output=True, text=True)
    return run, output, depfile


RUN_SCRIPTS = """
const vm = require('vm');
const fs = require('fs');
const context = vm.createContext({});
vm.runInContext(fs.readFileSync(process.argv[1], 'utf8'), context);
vm.runInContext(fs.readFileSync(process.argv[2], 'utf8'), context);
console.log(JSON.stringify(context.seen));
"""


def run_scripts(folder, parts):
    """The two scripts one after the other in one global scope, as the page runs them."""
    first = pathlib.Path(folder, "first.js")
    main = pathlib.Path(folder, "main.js")
    first.write_text(parts["first script"], encoding="utf-8")
    main.write_text(parts["script"], encoding="utf-8")
    run = subprocess.run(["node", "-e", RUN_SCRIPTS, str(first), str(main)],
                         capture_output=True, text=True)
    if run.returncode:
        raise AssertionError(f"the page's scripts fail: {run.stderr}")
    return json.loads(run.stdout)


class Assemble(unittest.TestCase):
    def test_accepted_forms_make_a_page_whose_scripts_run(self):
        for what, files, expected in ACCEPTED:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                run, output, _ = assemble(make_page(folder, files), folder)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stderr, "")
                parts = unpacked(output.read_text(encoding="ascii"))
                self.assertEqual(run_scripts(folder, parts), expected)

    def test_other_forms_are_refused_by_file_and_line(self):
        for what, files, message in REFUSED:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                page = make_page(folder, files)
                run, output, depfile = assemble(page, folder)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertRegex(run.stderr,
                                 r"^assemble\.py: (%s/)?%s" % (re.escape(str(page)), message))
                self.assertEqual(run.stderr.count("\n"), 1, run.stderr)
                self.assertFalse(output.exists())
                self.assertFalse(depfile.exists())

    def test_style_sheets_other_than_the_first_are_packed_in_name_order(self):
        files = {"page.css": "p { color: red; }\n", "b.css": "/* b */\n.b {\n    top: 0;\n}\n",
                 "a.css": ".a { top: 0; }\n"}
        with tempfile.TemporaryDirectory() as folder:
            run, output, _ = assemble(make_page(folder, files), folder)
            self.assertEqual(run.returncode, 0, run.stderr)
            parts = unpacked(output.read_text(encoding="ascii"))
            self.assertEqual(parts["style"], ".a { top: 0; }\n.b {\ntop: 0;\n}")
            self.assertTrue(parts["first style"].endswith("\np { color: red; }"),
                            parts["first style"])

    def test_the_depfile_names_the_files_the_page_is_made_from(self):
        files = {"parts.mjs": PARTS, "x.css": ".x { top: 0; }\n", "notes.txt": "not read\n",
                 "unused.css.orig": "not read\n",
                 "main.mjs": "import { twice } from './parts.mjs';\nglobalThis.seen = twice(1);\n"}
        with tempfile.TemporaryDirectory() as folder:
            page = make_page(folder, files)
            run, output, depfile = assemble(page, folder)
            self.assertEqual(run.returncode, 0, run.stderr)
            target, prerequisites = depfile_entries(depfile)
            self.assertEqual(target, str(output))
            here = pathlib.Path(ASSEMBLE).resolve().parent
            expected = {str(page)} | {str(page / name) for name in (
                "page.html", "page.css", "x.css", "first.mjs", "main.mjs", "parts.mjs")}
            expected |= {os.path.abspath(pathlib.Path(FONTS, f"{face}.woff2"))
                         for face in ("sans", "sansBold", "serifBold")}
            expected |= {os.path.abspath(TABLES), os.path.abspath(ICON),
                         str(pathlib.Path(folder, "module.wasm")),
                         str(here / "assemble.py"), str(here / "pagefaces.py")}
            self.assertEqual(prerequisites, expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
