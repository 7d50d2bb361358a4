#!/usr/bin/python3
"""Works through a whole exercise of the real program by accessibility actions alone.

Runs inside a D-Bus session with the accessibility bus, next to the program started with
accessibility on. Finds the program over AT-SPI as a screen reader would, reads the labels,
presses the buttons, and checks every result against an independent nodal analysis.
"""

import ctypes
import ctypes.util
import re
import subprocess
import sys
import time

import pyatspi

APP_NAME = "Überlagerungssatz"
TITLE = "Netzwerkanalyse nach dem Überlagerungsprinzip"
WINDOW_TITLE = "Überlagerungssatz - Übung 1"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=30.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def focus_window(title):
    """Gives the program's window the keyboard, as a window manager does when it maps one; the
    bare X server the tests run on has none, so no window is active until then."""
    found = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    match = re.search(r"Window id: (0x[0-9a-f]+)", found.stdout)
    if not match:
        fail("no window named %r on the X server: %s" % (title, found.stderr.strip()))
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the X display")
    revert_to_parent, current_time = 2, 0
    x11.XSetInputFocus(display, int(match.group(1), 16), revert_to_parent, current_time)
    x11.XCloseDisplay(display)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_description(app, description):
    for node in descendants(app):
        if node.description == description:
            return node
    fail("no accessible object described as %r" % description)


def by_role_and_name(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    fail("no accessible %s named %r" % (role, name))


def actions(node):
    action = node.queryAction()
    return action, [action.getName(i) for i in range(action.nActions)]


def press(node):
    action, names = actions(node)
    if not names:
        fail("%r has no action" % node.name)
    action.doAction(0)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def number(text, unit=""):
    """A shown number; the program runs in the German locale, whose decimal separator is the
    comma."""
    text = text.removesuffix(unit).strip()
    if "." in text:
        fail("%r has a decimal point, not the German comma" % text)
    return float(text.replace(",", "."))


def value_of(app, description, unit):
    """The value a label described so shows; the self-check mode's name beside it, described
    alike, shows no unit."""
    for node in descendants(app):
        if node.description == description and node.name.endswith(" " + unit):
            return number(node.name, unit)
    fail("no value in %s described as %r" % (unit, description))


def exercise_values(app):
    """The source values E and the resistances R as a screen reader reads them off the labels."""
    R = [value_of(app, d, "kOhm") for d in (
        "Widerstand R0, linker Zweig über der Stromquelle",
        "Widerstand R1, obere Leitung links",
        "Widerstand R2, mittlerer Zweig über Spannungsquelle 1",
        "Widerstand R3, obere Leitung rechts",
        "Widerstand R4, rechter Zweig über Spannungsquelle 2")]
    E = [value_of(app, "Stromquelle", "mA"),
         value_of(app, "Spannungsquelle 1", "V"),
         value_of(app, "Spannungsquelle 2", "V")]
    return E, R


def nodal_analysis(E, R):
    g_middle = 1.0 / R[2]
    g_right = 1.0 / (R[3] + R[4])
    node = (E[0] + E[1] * g_middle + E[2] * g_right) / (g_middle + g_right)
    return [E[0], (E[2] - node) * g_right, (E[1] - node) * g_middle]


STEPS = ["Schritt 1", "Schritt 2", "Schritt 3", "Gesamt", "Wiederholen"]
ROWS = ["Schritt 1", "Schritt 2", "Schritt 3", "Gesamt"]


def cell(app, column, row):
    return by_description(app, "I%d in mA, %s" % (column, row)).name


def main():
    app = wait_for("the program on the accessibility bus", find_application)
    panel = wait_for("the introduction", lambda: next(
        (n for n in descendants(app) if n.name == TITLE), None))
    if "<Start durch Doppelklick>" not in panel.description:
        fail("the introduction's text is not readable: %r" % panel.description)

    buttons = {name: by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, name) for name in STEPS}
    if [enabled(buttons[name]) for name in STEPS] != [True, False, False, False, False]:
        fail("only Schritt 1 should be enabled at the start")

    # The introduction lies over the buttons: pressing one through it does nothing.
    press(buttons["Schritt 1"])
    time.sleep(0.3)
    if cell(app, 1, "Schritt 1") != "" or not enabled(buttons["Schritt 1"]):
        fail("a press on a button under the introduction reached the exercise")

    press(panel)
    wait_for("the introduction to go", lambda: not showing(panel))

    E, R = exercise_values(app)
    print("exercise: E = %s, R = %s" % (E, R))

    # A disabled button offers no press.
    _, names = actions(buttons["Gesamt"])
    if names:
        fail("the disabled button 'Gesamt' offers %r" % names)

    alone = [[E[0], 0, 0], [0, E[1], 0], [0, 0, E[2]], E]
    for index, step in enumerate(STEPS[:4]):
        press(buttons[step])
        following = buttons[STEPS[index + 1]]
        wait_for(step + " to enable the next button", lambda: enabled(following))
        if enabled(buttons[step]):
            fail(step + " stayed enabled")
        expected = nodal_analysis(alone[index], R)
        row = ROWS[index]
        shown = [number(cell(app, column, row)) for column in (1, 2, 3)]
        for column in range(3):
            if abs(shown[column] - expected[column]) > 0.0051:
                fail("I%d of %s shows %s, the circuit gives %.4f" % (
                    column + 1, row, shown[column], expected[column]))
        print("%s: %s" % (row, shown))

    press(buttons["Wiederholen"])
    wait_for("Schritt 1 to be enabled again", lambda: enabled(buttons["Schritt 1"]))
    if any(cell(app, column, row) for column in (1, 2, 3) for row in ROWS):
        fail("Wiederholen left values in the table")
    print("worked through a whole exercise by accessibility actions")


if __name__ == "__main__":
    main()
