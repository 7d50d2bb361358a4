"""Every include of the project's own names its file from the root ("scene/texts.h"), and each
folder includes only from the folders it builds on, as its CMakeLists.txt links them: the floors
without Qt (scene/, logic/, worksheet/content/) nothing with Qt, drawing/ and worksheet/pdf/
nothing of the window (ui/), and the web module nothing with Qt at all.

Usage: layers_test.py ROOT
"""

import os
import re
import sys

# What each folder may include from, its own included. A file belongs to the longest folder of
# this table that holds it; a folder with C++ files that is missing here fails the test.
BELOW = {
    "scene": [],
    "logic": ["scene"],
    "drawing": ["scene"],
    "worksheet/content": ["scene", "logic"],
    "worksheet/pdf": ["scene", "logic", "drawing", "worksheet/content"],
    "ui": ["scene", "logic", "drawing", "worksheet/content", "worksheet/pdf"],
    "app": ["scene", "logic", "drawing", "worksheet/content", "worksheet/pdf", "ui"],
    "tools": ["scene", "logic", "drawing", "worksheet/content", "worksheet/pdf", "ui"],
    "web/module": ["scene", "logic", "worksheet/content"],
    "web": ["scene", "logic", "worksheet/content"],
    "tests": ["scene", "logic", "drawing", "worksheet/content", "worksheet/pdf", "ui", "tools",
              "app"],
    "bench": ["scene", "logic", "drawing", "worksheet/content", "worksheet/pdf", "ui", "tools"],
}
CPP_SUFFIXES = (".cpp", ".h")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"\n]+)"', re.M)


def folder_of(path):
    """The folder of the table that holds path, or None."""
    best = None
    for folder in BELOW:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def sources(root):
    """The tree's C++ files, relative to root; build trees and node_modules are not the tree."""
    for directory, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in (".git", "node_modules")
                         and not os.path.exists(os.path.join(directory, d, "CMakeCache.txt")))
        for name in sorted(names):
            if name.endswith(CPP_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def problems(root):
    found = []
    for path in sources(root):
        folder = folder_of(path)
        if folder is None:
            found.append(f"{path}: its folder is not in the table of layers_test.py")
            continue
        allowed = [folder] + BELOW[folder]
        with open(os.path.join(root, path), encoding="utf-8") as stream:
            text = stream.read()
        for name in INCLUDE.findall(text):
            if not os.path.isfile(os.path.join(root, name)):
                found.append(f'{path}: "{name}" names no file from the root '
                             '(the project\'s own as "folder/name.h", the others in <>)')
                continue
            target = folder_of(name)
            if target not in allowed:
                found.append(f'{path}: "{name}" is in {target}/, which {folder}/ may not use '
                             f'(it may use {", ".join(f + "/" for f in allowed)})')
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    found = problems(root)
    for problem in found:
        print(problem)
    count = sum(1 for _ in sources(root))
    print(f"{count} files, {len(found)} includes out of place")
    return 1 if found or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
