#!/usr/bin/env python3
"""The page's rule (web/assemblepage.cmake) in a build of its own, with one generator, on a copy
of the page's folder: the build names none of the page's files, and yet a change to any of them
makes the page again, a module or a style sheet added to the folder is in the next page, a file
the page does not read changes nothing, and a build with nothing changed does nothing.

Usage: rebuild_test.py GENERATOR ASSEMBLE_CMAKE PAGE_DIR PYTHON TABLES MODULE FONTS_DIR ICON
(CMake from the environment's CMAKE_COMMAND, else from the PATH; REBUILD_SHARD=K/N runs the Kth
of N shares of the page's files, from 0, and the last share the added files too, so that the
shards run side by side)"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from pageparts import unpacked

GENERATOR, ASSEMBLE_CMAKE, REAL_PAGE, PYTHON, TABLES, MODULE, FONTS, ICON = sys.argv[1:9]
CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
SHARD, SHARDS = (int(part) for part in os.environ.get("REBUILD_SHARD", "0/1").split("/"))

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(PageRebuild NONE)
include("${ASSEMBLE_CMAKE}")
add_page_command(OUTPUT "${CMAKE_BINARY_DIR}/page.html" DEPFILE "${CMAKE_BINARY_DIR}/page.html.d"
    PYTHON "${PYTHON}" PAGE_DIR "${PAGE_DIR}" TABLES "${TABLES}" MODULE "${MODULE}"
    FONTS "${FONTS}" ICON "${ICON}")
add_custom_target(page ALL DEPENDS "${CMAKE_BINARY_DIR}/page.html")
"""


class Rebuild(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        # A space in the folders' names, which the depfile has to escape.
        self.page = root / "page files"
        shutil.copytree(REAL_PAGE, self.page)
        (self.page / "notes.txt").write_text("not part of the page\n")
        source = root / "project"
        source.mkdir()
        (source / "CMakeLists.txt").write_text(PROJECT)
        self.build = root / "build dir"
        self.html = self.build / "page.html"
        configure = subprocess.run(
            [CMAKE, "-S", str(source), "-B", str(self.build), "-G", GENERATOR,
             f"-DASSEMBLE_CMAKE={ASSEMBLE_CMAKE}", f"-DPAGE_DIR={self.page}", f"-DPYTHON={PYTHON}",
             f"-DTABLES={TABLES}", f"-DMODULE={MODULE}", f"-DFONTS={FONTS}", f"-DICON={ICON}"],
            capture_output=True, text=True)
        self.assertEqual(configure.returncode, 0, configure.stdout + configure.stderr)

    def run_build(self, succeeds=True):
        build = subprocess.run([CMAKE, "--build", str(self.build)], capture_output=True, text=True)
        self.assertEqual(build.returncode == 0, succeeds, build.stdout + build.stderr)
        return build.stdout + build.stderr

    def page_time(self):
        return self.html.stat().st_mtime_ns

    def assert_made_again(self, change, what):
        before = self.page_time()
        change()
        self.run_build()
        self.assertNotEqual(self.page_time(), before, f"the page was not made again after {what}")

    def assert_left(self, change, what):
        before = self.page_time()
        change()
        self.run_build()
        self.assertEqual(self.page_time(), before, f"the page was made again after {what}")

    def touch(self, name):
        now = time.time_ns()
        os.utime(self.page / name, ns=(now, now))

    def packed_script(self):
        return unpacked(self.html.read_text(encoding="ascii"))["script"]

    def test_every_file_of_the_page_counts_and_nothing_else(self):
        self.run_build()
        self.assertTrue(self.html.exists())
        self.assert_left(lambda: None, "a build with nothing changed")
        files = sorted(p.name for p in self.page.iterdir()
                       if p.suffix in (".mjs", ".css") or p.name == "page.html")
        self.assertGreater(len(files), 3)
        for name in files[SHARD::SHARDS]:
            self.assert_made_again(lambda: self.touch(name), f"{name} changed")
        self.assert_left(lambda: self.touch("notes.txt"), "a file the page does not read changed")
        self.assert_left(lambda: None, "a build with nothing changed")

    def test_a_file_added_to_the_page_counts_at_once(self):
        if SHARD != SHARDS - 1:
            self.skipTest("in the last shard")
        self.run_build()
        main = self.page / "main.mjs"
        lines = main.read_text().splitlines(keepends=True)
        last_import = max(i for i, line in enumerate(lines) if line.startswith("import "))
        lines.insert(last_import + 1, "import { addedMark } from './added.mjs';\n")

        def add_module():
            (self.page / "added.mjs").write_text("export const addedMark = 'first mark';\n")
            main.write_text("".join(lines))
        self.assert_made_again(add_module, "a module was added")
        self.assertIn("'first mark'", self.packed_script())
        self.assert_made_again(lambda: self.touch("added.mjs"), "the added module changed")
        self.assert_made_again(lambda: (self.page / "added.mjs").write_text(
            "export const addedMark = 'second mark';\n"), "the added module was rewritten")
        self.assertIn("'second mark'", self.packed_script())

        self.assert_made_again(lambda: (self.page / "added.css").write_text(".added { top: 0; }\n"),
                               "a style sheet was added")
        self.assertIn(".added { top: 0; }",
                      unpacked(self.html.read_text(encoding="ascii"))["style"])
        self.assert_made_again(lambda: self.touch("added.css"), "the added style sheet changed")

        # A module that nothing imports makes the build fail, and its removal makes it whole.
        (self.page / "stray.mjs").write_text("export const stray = 1;\n")
        output = self.run_build(succeeds=False)
        self.assertIn("stray.mjs: imported neither from first.mjs nor from main.mjs", output)
        self.assert_made_again(lambda: (self.page / "stray.mjs").unlink(), "the stray module went")
        self.assert_left(lambda: None, "a build with nothing changed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
