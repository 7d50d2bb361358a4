#!/usr/bin/env python3
"""The worksheet tool's Moodle quiz read back: well-formed XML, one Cloze question per code, and
every NUMERICAL answer and tolerance checked against currents computed here from the code alone,
by the superposition formulas, without the program's logic. A total has a second answer, worth
the full mark, exactly where the partials as the table shows them add up to another hundredth.
Every number in a field has a decimal point, which a Moodle in any language reads alike, and the
question asks for one; every field is as wide as every other by Moodle's rule (its longest
answer, as Moodle stores it); the general feedback shows the filled table. A quiz that mixes
circuits names each question's circuit and asks for its own steps, checked by node equations."""

import base64
import decimal
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
E6 = [1.0, 1.5, 2.2, 3.3, 4.7, 6.8]
# 33NY-5RZ: E = (9, 8, 17) and R3 = 1 kOhm, so that E1 R3 + E2 = E3 and the total I2 is exactly 0,
# which the program's sum of partials misses by a rounding error.
CODES = ["042Z-CWS", "32DA-1EY", "33S4-Y66", "0000-000", "36GF-ZZN", "001S-5WP", "26ZS-3T6",
         "33NY-5RZ"]
# Worked out by hand from the tables: the codes whose partials, as the table shows them, add up
# to another hundredth than the total, in I2 and I3 (every row's currents add up to 0 and its I1
# is whole, so both or neither). 001S-5WP: I2 is -0,90 - 2,39 + 3,13 = -0,16 against
# -1 / 6,7 = -0,149, I3 -5,10 + 2,39 - 3,13 = -5,84 against -5,851; 26ZS-3T6: I2 is
# -13,27 - 0,65 + 1,54 = -12,38 against -12,374, I3 -10,73 + 0,65 - 1,54 = -11,62 against -11,626.
DIFFERING = {"001S-5WP": ["-0.16", "-5.84"], "26ZS-3T6": ["-12.38", "-11.62"]}
CLOZE = re.compile(r"\{(\d+):NUMERICAL:([^{}]+)\}")
# One answer of a Cloze field: its grade, "=" for the full mark or "%n%", its value and tolerance.
# A number as every Moodle reads it and shows it back, with a point, never a comma, and never in
# exponent form.
NUMBER = r"-?\d+(?:\.\d+)?"
CLOZE_ANSWER = re.compile(r"^(=|%%\d+%%)(%s):(%s)(#[^~]*)?$" % (NUMBER, NUMBER))
# What the question says about the decimal point.
POINT_SENTENCE = ("Geben Sie die Ströme in mA mit einem Dezimalpunkt an, zum Beispiel 1.25 "
                  "statt 1,25.")
HUNDREDTH = decimal.Decimal("0.01")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def field_product(a, b):
    """The product in GF(32) with the reduction polynomial x^5 + x^2 + 1."""
    product = 0
    while b:
        if b & 1:
            product ^= a
        b >>= 1
        a <<= 1
        if a & 32:
            a ^= 0b100101
    return product


def decode(code):
    digits = [ALPHABET.index(c) for c in code.replace("-", "")]
    check = 0
    for i, d in enumerate(digits[:6]):
        weight = 1
        for _ in range(i + 1):
            weight = field_product(weight, 2)
        check ^= field_product(weight, d)
    if check != digits[6]:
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
    # I2 by its own formula rather than as the sum of the rows, which leaves a rounding error
    # where the total is exactly 0.
    total = [e[0], (e[2] - e[1] - e[0] * r[2]) / loop]
    i3 = 0.0
    for row in rows:
        i3 = single(i3 + row[2])
    rows.append(total + [i3])
    return rows


def as_shown(x):
    """x to two decimals as the table shows it, a tie away from zero, exactly."""
    value = decimal.Decimal(x)
    if abs(abs(value * 100 % 1) - decimal.Decimal("0.5")) < decimal.Decimal("1e-9"):
        fail("%r lies on a rounding tie: the test cannot tell how it is shown" % x)
    return value.quantize(HUNDREDTH, rounding=decimal.ROUND_HALF_UP)


def shown_sums(code):
    """For I2 and I3: the sum of the three partials as the table shows them, where it differs from
    the total to two decimals. I1's partials are whole numbers, their sum the total itself."""
    r, e = decode(code)
    loop = r[2] + r[3] + r[4]
    # The table's step 3 shows I2 as the negated single-precision I3.
    partials = [
        [-e[0] * r[2] / loop, -e[1] / loop, -single(-e[2] / loop)],
        [single(-e[0] * (r[3] + r[4]) / loop), single(e[1] / loop), single(-e[2] / loop)],
    ]
    total = currents(code)[3]
    sums = [None]
    for column, parts in enumerate(partials, start=1):
        added = sum(as_shown(p) for p in parts)
        sums.append(added if added != as_shown(total[column]) else None)
    return sums


def answers_of(code, field):
    """The (grade, value, tolerance) of each answer of a NUMERICAL field's text."""
    answers = []
    for answer in field.split("~"):
        match = CLOZE_ANSWER.match(answer)
        if not match:
            fail("%s: cannot read the answer %r" % (code, answer))
        answers.append((match.group(1), match.group(2), float(match.group(3))))
    return answers


def stored_width(text):
    """The length of an answer as Moodle keeps it: as a PHP float turned back into text, at PHP's
    default precision of 14 significant digits. Moodle sizes a Cloze field by the longest of its
    answers so kept."""
    return len("%.14G" % float(text))


def table_cells(html):
    """The rows of the first HTML table in html, each a list of its cells' texts."""
    table = ET.fromstring(re.search(r"<table[^>]*>.*?</table>", html, re.S).group(0))
    return [["".join(cell.itertext()) for cell in row] for row in table.iter("tr")]


def close(a, b, scale=1e-6):
    return abs(a - b) <= scale * max(1.0, abs(b))


# A quiz that mixes circuits: each code's circuit, its resistances R0.. and sources (Iq, Uq1, Uq2,
# None for one the circuit lacks) as chosen for it, and the circuit's short name.
MIXED = {
    "042Z-CWS": (1, [1.0, 1.5, 2.2, 3.3, 4.7], [12, 10, 5]),
    "36GS-8DK": (2, [1.0, 2.2, 4.7], [None, 12, 6]),
    "D01Z-SPE": (5, [2.2, 1.0, 3.3, 6.8], [3, 8, 15]),
    "G0N2-TTV": (6, [4.7, 1.0, 3.3], [7, 11, None]),
}
CIRCUIT_NAMES = {1: "Stromquelle und zwei Spannungsquellen", 2: "Zwei Spannungsquellen",
                 5: "Drei Quellen an einem Knoten", 6: "Widerstand parallel zur Spannungsquelle"}
SOURCE_UNITS = ["mA", "V", "V"]


def nodal(circuit, r, e):
    """I1, I2, I3 of the whole circuit by its node equations, each as the circuit counts it; a
    source at 0 is replaced as it should be (0 V a short circuit, 0 mA an open one)."""
    iq, u1, u2 = e
    if circuit == 1:
        # One node equation for the upper middle node against the bottom wire.
        g_middle, g_right = 1 / r[2], 1 / (r[3] + r[4])
        node = (iq + u1 * g_middle + u2 * g_right) / (g_middle + g_right)
        return [iq, (u2 - node) * g_right, (u1 - node) * g_middle]
    if circuit in (2, 5):
        # Uq1 behind R0 and Uq2 behind R2 on the node K, R1 from G; in circuit 5 Iq into K too.
        k = (iq + u1 / r[0] + u2 / r[2]) / (1 / r[0] + 1 / r[1] + 1 / r[2])
        return [(u1 - k) / r[0], (u2 - k) / r[2], -k / r[1]]
    # Circuit 6: Uq1 holds A across R0, R1 from A to B, R2 from B to G, Iq into B.
    b = (iq + u1 / r[1]) / (1 / r[1] + 1 / r[2])
    return [u1 / r[0], (u1 - b) / r[1], b / r[2]]


def mixed_rows(code):
    """Each step's currents, its source alone, then the total with all of them."""
    circuit, r, e = MIXED[code]
    acting = [0 if x is None else x for x in e]
    rows = []
    for source, value in enumerate(e):
        if value is not None:
            alone = [0, 0, 0]
            alone[source] = value
            rows.append(nodal(circuit, r, alone))
    return rows + [nodal(circuit, r, acting)]


def check_mixed(tool, folder):
    """Each question of a quiz that mixes circuits names its circuit, shows its picture and asks
    for its circuit's steps and total, three currents each, right by the node equations."""
    quiz_path = os.path.join(folder, "mixed.xml")
    run = subprocess.run([tool, "--codes", ",".join(MIXED), "--moodle", quiz_path],
                         env=dict(os.environ, LC_ALL="de_DE.UTF-8"), capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        fail("the mixed quiz: the tool ended with %d: %s" % (run.returncode, run.stderr))
    questions = ET.parse(quiz_path).getroot().findall("question")
    if len(questions) != len(MIXED):
        fail("the mixed quiz has %d questions" % len(questions))
    for code, question in zip(MIXED, questions):
        circuit, r, e = MIXED[code]
        circuit_text = "Schaltung %d: %s" % (circuit, CIRCUIT_NAMES[circuit])
        name = question.findtext("name/text")
        if name != code + " \u2013 " + circuit_text:
            fail("%s: the question is named %r" % (code, name))
        html = question.findtext("questiontext/text")
        if "<p>" + circuit_text + "</p>" not in html:
            fail("%s: the question does not name its circuit" % code)
        rows = mixed_rows(code)
        fields = CLOZE.findall(html)
        if len(fields) != 3 * len(rows) or html.count("{") != len(fields):
            fail("%s: %d answers for %d rows" % (code, len(fields), len(rows)))
        expected = [w for row in rows for w in row]
        for index, ((_, field), w) in enumerate(zip(fields, expected)):
            grade, value, tolerance = answers_of(code, field)[0]
            if grade != "=" or not close(float(value), w, 1e-5):
                fail("%s: field %d holds %s, expected %r" % (code, index, value, w))
            if not close(tolerance, max(0.01, 0.01 * abs(w)), 1e-5):
                fail("%s: tolerance %s for %r" % (code, tolerance, w))
        svg = ET.fromstring(base64.b64decode(question.find("questiontext/file").text))
        labels = [t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")]
        values = ["%g kOhm" % x for x in r] + ["%d %s" % (x, unit)
                                                for x, unit in zip(e, SOURCE_UNITS) if x]
        names = ["R%d" % i for i in range(len(r))] + [n for n, x in zip(["Iq", "Uq1", "Uq2"], e)
                                                      if x]
        missing = ["R%d" % i for i in range(len(r), 5)] + [n for n, x in
                                                           zip(["Iq", "Uq1", "Uq2"], e) if not x]
        for label in [v.replace(".", ",") for v in values] + names:
            if labels.count(label) != 1:
                fail("%s: the picture shows %r %d times" % (code, label, labels.count(label)))
        if any(label in labels for label in missing):
            fail("%s: the picture shows a missing component: %s" % (code, labels))
        feedback = question.findtext("generalfeedback/text")
        steps = len(rows) - 1
        names = [str(n) for n in range(1, steps + 1)] + ["Gesamt:"]
        if [row[0] for row in table_cells(feedback)[1:]] != names:
            fail("%s: the feedback's rows are %s" % (code, table_cells(feedback)))
        if "Lösungsweg, %d. Schritt:" % (steps + 1) not in feedback:
            fail(code + ": no worked total in the general feedback")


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
        check_mixed(tool, folder)

    if root.tag != "quiz":
        fail("the root is " + root.tag)
    questions = root.findall("question")
    if [q.get("type") for q in questions] != ["cloze"] * len(CODES):
        fail("expected %d Cloze questions" % len(CODES))
    seconds = 0
    all_widths = set()
    for code, question in zip(CODES, questions):
        name = question.findtext("name/text")
        if name != code:
            fail("question named %r, expected %s" % (name, code))
        html = question.findtext("questiontext/text")
        fields = CLOZE.findall(html)
        if len(fields) != 12 or html.count("{") != 12:
            fail("%s: %d answers in %d braces" % (code, len(fields), html.count("{")))
        expected = [w for row in currents(code) for w in row]
        sums = shown_sums(code)
        by_hand = [None] + [x and decimal.Decimal(x) for x in DIFFERING.get(code, [None, None])]
        if sums != by_hand:
            fail("%s: the test's own sums %s, by hand %s" % (code, sums, by_hand))
        sums = [None] * 9 + sums
        if POINT_SENTENCE not in html:
            fail(code + ": the question does not ask for a decimal point")
        widths = set()
        for index, ((marks, field), w, added) in enumerate(zip(fields, expected, sums)):
            answers = answers_of(code, field)
            if marks != "1" or len(answers) != (2 if added is None else 3):
                fail("%s: field %d is %s, the partials shown add up to %s"
                     % (code, index, field, added))
            # Last, the answer worth nothing that sets the width: longer than every other one.
            padding = answers.pop()
            if padding[0] != "%0%" or abs(float(padding[1]) - w) < 1000:
                fail("%s: field %d ends in %s, not in a far-off answer worth nothing"
                     % (code, index, padding))
            longest = max(stored_width(a[1]) for a in answers)
            if longest >= stored_width(padding[1]) or len(padding[1]) != stored_width(padding[1]):
                fail("%s: field %d has an answer as long as its padding: %s" % (code, index, field))
            widths.add(stored_width(padding[1]))
            # A current that is nothing but a rounding error is written as what it is.
            if abs(w) <= 1e-6 and answers[0][1] != "0":
                fail("%s: field %d holds %s for a current of 0" % (code, index, answers[0][1]))
            answers = [(grade, float(value), tolerance) for grade, value, tolerance in answers]
            grade, value, tolerance = answers[0]
            if grade != "=" or not close(value, w):
                fail("%s: answer %s, expected %r" % (code, value, w))
            if not close(tolerance, max(0.01, 0.01 * abs(w)), 1e-5):
                fail("%s: tolerance %s for %r" % (code, tolerance, w))
            if added is not None:
                grade, value, tolerance = answers[1]
                if grade not in ("=", "%100%") or not close(value, float(added)):
                    fail("%s: second answer %s%s, expected the full mark at %s"
                         % (code, grade, value, added))
                if not close(tolerance, 0.005, 1e-5):
                    fail("%s: tolerance %s of the second answer" % (code, tolerance))
            seconds += added is not None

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

        if len(widths) != 1:
            fail("%s: fields of widths %s" % (code, sorted(widths)))
        all_widths.update(widths)

        feedback = question.findtext("generalfeedback/text")
        if feedback is None or "Lösungsweg, 4. Schritt:" not in feedback:
            fail(code + ": no worked solution in the general feedback")
        # The filled table, each current as the window shows it in German, to two decimals for
        # the total and the partials that are not whole.
        shown = [["Schritt", "I1/mA", "I2/mA", "I3/mA"]]
        for name, row in zip(["1", "2", "3", "Gesamt:"], currents(code)):
            hundredths = [str(as_shown(x)).replace(".", ",") for x in row]
            shown.append([name] + ([hundredths[0]] if name == "Gesamt:" else ["%d" % row[0]])
                         + hundredths[1:])
        if table_cells(feedback) != shown:
            fail("%s: the feedback's table is %s, expected %s"
                 % (code, table_cells(feedback), shown))
        if re.search(r"\d; -?\d", feedback):
            fail(code + ": the feedback still ends in a summary")
    if len(all_widths) != 1:
        fail("questions of field widths %s" % sorted(all_widths))
    print("%d questions, every answer right, %d totals with a second answer, every field %d wide"
          % (len(questions), seconds, all_widths.pop()))


if __name__ == "__main__":
    main()
