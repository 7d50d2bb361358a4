#!/usr/bin/python3
"""Works through the self-check mode of the real program by accessibility calls alone.

Runs like atspi_exercise.py, next to the program started with accessibility on. Chooses
"Selbst rechnen" in the menu, replaces each step's idle sources by pressing them, first wrongly,
finds the answer fields by the names a screen reader reads, types into them, presses "Prüfen",
"Tipp" and "Lösung zeigen", and listens for the announcements of the sources' states, of the hint
and of every feedback, a repeated one and the right total's included.
The right values come from an independent nodal analysis.

With ATSPI_CIRCUIT=N (2 or 5) it first chooses circuit N in the menu "Schaltung", then goes
through every step of the self-check mode there: the introduction names the circuit's steps, the
step buttons and sources the circuit has are on the bus with their names and no others, each
step's fields are found by their names, and each row shown by "Lösung zeigen" is read by its
cells' descriptions.
"""

import os
import time

import pyatspi
from gi.repository import GLib

from atspi_exercise import (TITLE, WINDOW_TITLE, by_description, by_role_and_name, descendants,
                            enabled, exercise_values, fail, find_application, focus_window,
                            nodal_analysis, number, press, showing, wait_for)

COLUMNS = ("I1", "I2", "I3")
# The first rung of "Tipp" in a replacement.
RULE_HINT = ("Eine ruhende Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss; eine "
             "ruhende Stromquelle hat den Strom 0 und wirkt wie eine Unterbrechung.")


def german(value):
    return ("%.2f" % value).replace(".", ",")


def field(app, column, step):
    name = "%s in Schritt %d, in Milliampere" % (column, step)
    return wait_for("the answer field %r" % name, lambda: next(
        (n for n in descendants(app) if n.name == name and showing(n)), None))


def open_field(app, column):
    """The open row's answer field of a column, whatever the row is called."""
    return wait_for("the open answer field of %s" % column, lambda: next(
        (n for n in descendants(app) if n.name.startswith(column + " ") and showing(n)
         and n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)), None))


def type_into(node, text):
    if not node.queryEditableText().setTextContents(text):
        fail("%r took no text" % node.name)


class Announcements:
    """The names the program announces as they change, as a screen reader hears them."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-name")
        # A screen reader reads an alert out as it shows, wherever the focus is.
        self.alerts = []
        pyatspi.Registry.registerEventListener(self.alert, "object:state-changed:showing")

    def hear(self, event):
        if event.source is not None and event.source.name:
            self.heard.append(event.source.name)

    def alert(self, event):
        if event.source is not None and event.detail1 == 1 \
                and event.source.getRole() == pyatspi.ROLE_ALERT:
            self.alerts.append(event.source.name)

    def wait_for_alert(self, what, fragment, times=1, whole=False, seconds=10.0):
        """Waits until an alert holding fragment, or being it if whole, has come times times."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        matches = (lambda name: name == fragment) if whole else (lambda name: fragment in name)
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            if sum(1 for name in self.alerts if matches(name)) >= times:
                return
            time.sleep(0.05)
        fail("%d alert(s) of %s wanted; alerts %r" % (times, what, self.alerts))

    def wait_for(self, what, fragment, seconds=10.0):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            if any(fragment in name for name in self.heard):
                return
            time.sleep(0.05)
        fail("no announcement of %s; heard %r" % (what, self.heard))


SOURCES = ("Stromquelle", "Spannungsquelle 1", "Spannungsquelle 2")


def source(app, index):
    """A source while its step's replacement is open: a button named by the source and its
    state."""
    prefix = SOURCES[index] + ": "
    return wait_for("the source %r" % SOURCES[index], lambda: next(
        (n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
         and n.name.startswith(prefix) and showing(n)), None))


def focusable(node):
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


def replace(app, announcements, index, presses, state):
    """Presses an idle source until its name tells the state, and hears the change."""
    node = source(app, index)
    for _ in range(presses):
        press(node)
    name = "%s: %s" % (SOURCES[index], state)
    announcements.wait_for("the state of %s" % SOURCES[index], name)
    wait_for("%r" % name, lambda: node.name == name)
    return node


def replace_step(app, check, announcements, step, wrong):
    """A step's replacement, first as wrong names it (idle source -> presses, state), checked,
    then the right one: each idle voltage source short-circuited, the idle current source
    opened."""
    acting = source(app, step)
    if acting.name != SOURCES[step] + ": wirkt in diesem Schritt":
        fail("the acting source is named %r" % acting.name)
    if focusable(acting):
        fail("the acting source takes the keyboard's focus")
    idle = [index for index in range(3) if index != step]
    for index in idle:
        node = source(app, index)
        if node.name != SOURCES[index] + ": nicht ersetzt" or not focusable(node):
            fail("the idle source is %r, focusable: %s" % (node.name, focusable(node)))
    press(acting)
    announcements.wait_for("that the acting source acts", "wirkt in diesem Schritt: Sie bleibt")

    nodes = {index: replace(app, announcements, index, presses, state)
             for index, (presses, state) in wrong.items()}
    press(check)
    for index in wrong:
        want = "richtig" if (wrong[index][1] == ("Unterbrechung" if index == 0 else "Kurzschluss")) \
            else "falsch"
        wait_for("%s to be described as %r" % (SOURCES[index], want),
                 lambda: nodes[index].description == want)
    announcements.wait_for("the wrong replacement", "Eine abgeschaltete")
    print("step %d wrong replacement: %s" % (step + 1, [nodes[i].name for i in wrong]))

    for index in idle:
        node = source(app, index)
        right = "Unterbrechung" if index == 0 else "Kurzschluss"
        while node.name != "%s: %s" % (SOURCES[index], right):
            press(node)
            time.sleep(0.05)
    press(check)
    announcements.wait_for("the right replacement", "Richtig ersetzt!")
    print("step %d right replacement" % (step + 1))


# The circuits the script knows besides circuit 1: their entries in the menu "Schaltung" as a
# screen reader reads them, and the sources each has, in the order of its steps.
CIRCUITS = {
    2: ("2 Zwei Spannungsquellen", (1, 2)),
    5: ("5 Drei Quellen an einem Knoten", (0, 1, 2)),
}


def showing_button(app, name):
    return next((n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and n.name == name and showing(n)), None)


def showing_source(app, index):
    return next((n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                 and n.name.startswith(SOURCES[index] + ": ") and showing(n)), None)


def other_circuit(number_of_circuit):
    entry_name, sources = CIRCUITS[number_of_circuit]
    app = wait_for("the program on the accessibility bus", find_application)
    entry = wait_for("the menu entry %r" % entry_name, lambda: next(
        (n for n in descendants(app) if n.name == entry_name
         and n.getRole() in (pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                             pyatspi.ROLE_MENU_ITEM)), None))
    press(entry)
    panel = wait_for("the introduction of circuit %d" % number_of_circuit, lambda: next(
        (n for n in descendants(app) if n.name == TITLE and showing(n)
         and ('"Schritt 3"' in n.description) == (len(sources) == 3)), None))
    if '"Schritt 2"' not in panel.description or '"Gesamt"' not in panel.description:
        fail("the introduction reads %r" % panel.description)
    focus_window(WINDOW_TITLE)
    wait_for("the introduction to have the focus",
             lambda: panel.getState().contains(pyatspi.STATE_FOCUSED))
    press(panel)
    wait_for("the introduction to go", lambda: not showing(panel))

    practice = wait_for("the menu item 'Selbst rechnen'", lambda: next(
        (n for n in descendants(app) if n.name == "Selbst rechnen"
         and n.getRole() in (pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                             pyatspi.ROLE_MENU_ITEM)), None))
    press(practice)
    check = wait_for("the button 'Prüfen'", lambda: showing_button(app, "Prüfen"))
    reveal = showing_button(app, "Lösung zeigen")
    steps = [wait_for("the button 'Schritt %d'" % (k + 1),
                      lambda k=k: showing_button(app, "Schritt %d" % (k + 1)))
             for k in range(len(sources))]
    if len(sources) == 2 and showing_button(app, "Schritt 3") is not None:
        fail("a circuit of two sources shows the button 'Schritt 3'")
    announcements = Announcements()

    for k, acting in enumerate(sources):
        wait_for("Schritt %d to be enabled" % (k + 1), lambda: enabled(steps[k]))
        press(steps[k])
        node = source(app, acting)
        if node.name != SOURCES[acting] + ": wirkt in diesem Schritt" or focusable(node):
            fail("the acting source is %r, focusable: %s" % (node.name, focusable(node)))
        for index in range(3):
            if index not in sources and showing_source(app, index) is not None:
                fail("circuit %d shows a choice for %s, which it lacks"
                     % (number_of_circuit, SOURCES[index]))
        for index in sources:
            if index == acting:
                continue
            node = source(app, index)
            if node.name != SOURCES[index] + ": nicht ersetzt" or not focusable(node):
                fail("the idle source is %r, focusable: %s" % (node.name, focusable(node)))
            right = "%s: %s" % (SOURCES[index], "Unterbrechung" if index == 0 else "Kurzschluss")
            while node.name != right:
                press(node)
                time.sleep(0.05)
        press(check)
        announcements.wait_for("the right replacement", "Richtig ersetzt!")
        for column in COLUMNS:
            field(app, column, k + 1)
        press(reveal)
        announcements.wait_for("the revealed solution", "Die Lösung steht jetzt in der Tabelle")
        for column in COLUMNS:
            cell = wait_for("the row of Schritt %d read by its cells" % (k + 1), lambda: next(
                (n for n in descendants(app) if n.description == "%s in mA, Schritt %d"
                 % (column, k + 1) and n.name and showing(n)), None))
            number(cell.name)
        print("circuit %d, step %d: the sources and the row on the bus"
              % (number_of_circuit, k + 1))

    total = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Gesamt")
    wait_for("Gesamt to be enabled", lambda: enabled(total))
    press(total)
    for column in COLUMNS:
        open_field(app, column)
    press(reveal)
    repeat = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Wiederholen")
    wait_for("Wiederholen to be enabled", lambda: enabled(repeat))
    print("worked through the self-check mode on circuit %d by accessibility calls"
          % number_of_circuit)


def main():
    circuit = int(os.environ.get("ATSPI_CIRCUIT", "1"))
    if circuit != 1:
        other_circuit(circuit)
        return
    app = wait_for("the program on the accessibility bus", find_application)
    panel = wait_for("the introduction", lambda: next(
        (n for n in descendants(app) if n.name == TITLE), None))
    # The keyboard starts on the introduction, which a screen reader reads as it takes the focus.
    focus_window(WINDOW_TITLE)
    wait_for("the introduction to have the focus",
             lambda: panel.getState().contains(pyatspi.STATE_FOCUSED))
    if "Überlagerungssatz" not in panel.description:
        fail("the introduction reads %r" % panel.description[:80])
    press(panel)
    wait_for("the introduction to go", lambda: not showing(panel))

    practice = wait_for("the menu item 'Selbst rechnen'", lambda: next(
        (n for n in descendants(app) if n.name == "Selbst rechnen"
         and n.getRole() in (pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
                             pyatspi.ROLE_MENU_ITEM)), None))
    press(practice)
    check = wait_for("the button 'Prüfen'", lambda: next(
        (n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
         and n.name == "Prüfen" and showing(n)), None))
    reveal = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Lösung zeigen")
    hint = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Tipp")
    steps = [by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Schritt %d" % n) for n in (1, 2, 3)]

    E, R = exercise_values(app)
    print("exercise: E = %s, R = %s" % (E, R))
    announcements = Announcements()

    # Step 1: a hint, voltage source 1 opened, a wrong choice, then the right replacement; the
    # row right.
    press(steps[0])
    wait_for("Tipp to be enabled", lambda: enabled(hint))
    press(hint)
    announcements.wait_for_alert("the first hint", RULE_HINT, whole=True)
    region = wait_for("the hints' region", lambda: next(
        (n for n in descendants(app) if n.name == "Tipps" and n.getRole() != pyatspi.ROLE_LABEL
         and showing(n)), None))
    if not any(n.name == RULE_HINT for n in descendants(region)):
        fail("the region 'Tipps' holds no hint")
    print("step 1 hint: %s" % RULE_HINT)
    replace_step(app, check, announcements, 0, {1: (2, "Unterbrechung"), 2: (1, "Kurzschluss")})
    right = nodal_analysis([E[0], 0, 0], R)
    for column, value in zip(COLUMNS, right):
        type_into(field(app, column, 1), german(value))
    press(check)
    announcements.wait_for("the right row", "Richtig!")
    announcements.wait_for_alert("the right row", "Richtig! Alle drei")
    # Every alert since came after the hint's: it was read out once.
    if announcements.alerts.count(RULE_HINT) != 1:
        fail("the hint was announced %d times" % announcements.alerts.count(RULE_HINT))
    wait_for("Schritt 2 to be enabled", lambda: enabled(steps[1]))
    print("step 1 right: %s" % [german(v) for v in right])

    # Step 2, I2 with the wrong sign: marked wrong, the next step stays off.
    press(steps[1])
    replace_step(app, check, announcements, 1, {0: (1, "Kurzschluss")})
    right = nodal_analysis([0, E[1], 0], R)
    answers = [german(right[0]), german(-right[1]), german(right[2])]
    fields = [field(app, column, 2) for column in COLUMNS]
    for node, answer in zip(fields, answers):
        type_into(node, answer)
    press(check)
    announcements.wait_for("the wrong sign", "das Vorzeichen nicht")
    announcements.wait_for_alert("the wrong sign", "das Vorzeichen nicht")
    wait_for("I2 to be marked wrong", lambda: fields[1].description == "falsch")
    if fields[0].description != "richtig":
        fail("I1 of step 2 is described as %r, not 'richtig'" % fields[0].description)
    time.sleep(0.3)
    if enabled(steps[2]):
        fail("a wrong row let Schritt 3 on")
    # The same check again finds the same: it is read out all the same.
    press(check)
    announcements.wait_for_alert("the wrong sign checked again", "das Vorzeichen nicht", times=2)
    print("step 2 wrong: %s" % answers)

    # Revealed.
    press(reveal)
    announcements.wait_for("the revealed solution", "Die Lösung steht jetzt in der Tabelle")
    wait_for("Schritt 3 to be enabled", lambda: enabled(steps[2]))
    shown = by_description(app, "I2 in mA, Schritt 2").name
    if abs(number(shown) - right[1]) > 0.0051:
        fail("the revealed I2 of step 2 is %s, the circuit gives %.4f" % (shown, right[1]))
    print("step 2 revealed: I2 = %s" % shown)

    # Step 3 right, then the total right: the total's check is read out, though its words are
    # step 3's.
    press(steps[2])
    replace_step(app, check, announcements, 2, {0: (1, "Kurzschluss")})
    for column, value in zip(COLUMNS, nodal_analysis([0, 0, E[2]], R)):
        type_into(field(app, column, 3), german(value))
    press(check)
    right = "Richtig! Alle drei Ströme stimmen."
    announcements.wait_for_alert("the right step 3", right, times=2, whole=True)
    total = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Gesamt")
    wait_for("Gesamt to be enabled", lambda: enabled(total))
    press(total)
    for column, value in zip(COLUMNS, nodal_analysis(E, R)):
        type_into(open_field(app, column), german(value))
    press(check)
    announcements.wait_for_alert("the right total", right, times=3, whole=True)
    print("step 3 and the total right")
    print("worked through the self-check mode by accessibility calls")


if __name__ == "__main__":
    main()
