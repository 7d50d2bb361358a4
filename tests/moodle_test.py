#!/usr/bin/env python3
"""The worksheet tool's Moodle quiz read back: well-formed XML, one Cloze question per code, and
every NUMERICAL answer and tolerance checked against currents computed here from the code alone,
by the superposition formulas, without the program's logic."""

import base64
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
E6 = [1.0, 1.5, 2.2, 3.3, 4.7, 6.8]
CODES = ["042Z-CWE", "32DA-1EF", "33S4-Y6Y", "0000-000", "36GF-ZZG"]
CLOZE = re.compile(r"\{(\d+):NUMERICAL:=([^:{}]+):([^:{}]+)\}")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def decode(code):
    digits = [ALPHABET.index(c) for c in code.replace("-", "")]
    if sum((i + 1) * d for i, d in enumerate(digits[:6])) % 32 != digits[6]:
        fail("bad check character in the test's own code " + code)
    n = 0
    for d in digits[:6]:
        n = n * 32 + d
    sources, resistances = n % 13824, n // 13824
    e = [sources // 576 + 1, sources // 24 % 24 + 1, sources % 24 + 1]
    k = []
    for _ in range(5):
        k.insert(0, resistances % 6)
        resistances //= 6
    return [E6[i] for i in k], e


def single(x):
    """x in single precision, as the program keeps I3."""
    return struct.unpack("f", struct.pack("f", x))[0]


def currents(code):
    """Rows 1, 2, 3 and the total, columns I1, I2, I3, in mA."""
    r, e = decode(code)
    loop = r[2] + r[3] + r[4]
    rows = [
        [e[0], -e[0] * r[2] / loop, single(-e[0] * (r[3] + r[4]) / loop)],
        [0.0, -e[1] / loop, single(e[1] / loop)],
        [0.0, e[2] / loop, single(-e[2] / loop)],
    ]
    total = [sum(row[c] for row in rows) for c in range(2)]
    i3 = 0.0
    for row in rows:
        i3 = single(i3 + row[2])
    rows.append(total + [i3])
    return rows


def close(a, b, scale=1e-6):
    return abs(a - b) <= scale * max(1.0, abs(b))


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        quiz_path = os.path.join(folder, "quiz.xml")
        environment = dict(os.environ, LC_ALL="de_DE.UTF-8")
        run = subprocess.run([tool, "--codes", ",".join(CODES), "--moodle", quiz_path],
                             env=environment, capture_output=True, text=True, check=False)
        if run.returncode != 0:
            fail("the tool ended with %d: %s" % (run.returncode, run.stderr))
        if sorted(os.listdir(folder)) != ["quiz.xml"]:
            fail("the tool left %s" % os.listdir(folder))
        root = ET.parse(quiz_path).getroot()

    if root.tag != "quiz":
        fail("the root is " + root.tag)
    questions = root.findall("question")
    if [q.get("type") for q in questions] != ["cloze"] * len(CODES):
        fail("expected %d Cloze questions" % len(CODES))
    for code, question in zip(CODES, questions):
        name = question.findtext("name/text")
        if name != code:
            fail("question named %r, expected %s" % (name, code))
        html = question.findtext("questiontext/text")
        answers = CLOZE.findall(html)
        if len(answers) != 12 or html.count("{") != 12:
            fail("%s: %d answers in %d braces" % (code, len(answers), html.count("{")))
        expected = [w for row in currents(code) for w in row]
        for (marks, value, tolerance), w in zip(answers, expected):
            if marks != "1" or not close(float(value), w):
                fail("%s: answer %s, expected %r" % (code, value, w))
            if not close(float(tolerance), max(0.01, 0.01 * abs(w)), 1e-5):
                fail("%s: tolerance %s for %r" % (code, tolerance, w))

        picture = question.find("questiontext/file")
        if picture is None or picture.get("encoding") != "base64":
            fail(code + ": no embedded picture")
        if "@@PLUGINFILE@@/" + picture.get("name") not in html:
            fail(code + ": the question does not show its picture")
        svg = ET.fromstring(base64.b64decode(picture.text))
        if svg.tag != "{http://www.w3.org/2000/svg}svg":
            fail(code + ": the picture is " + svg.tag)
        labels = [t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")]
        r, e = decode(code)
        shown = "%g kOhm" % r[1]
        if shown.replace(".", ",") not in labels or "%d mA" % e[0] not in labels:
            fail("%s: the picture's labels are %s" % (code, labels))

        feedback = question.findtext("generalfeedback/text")
        if feedback is None or "Lösungsweg, 4. Schritt:" not in feedback:
            fail(code + ": no worked solution in the general feedback")
    print("%d questions, every answer right" % len(questions))


if __name__ == "__main__":
    main()
