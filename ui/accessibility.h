#pragma once

// Makes the labels of Form1 readable and the step buttons and the introduction operable by
// assistive technology: buttons as push buttons with a press action, value labels as text named
// by what they show, the introduction with its text and its double-click as an action. Called
// once, after the application object is built.
void installAccessibility();

class QString;
struct ControlId;

// What a control is, in German, for a screen reader: "I2 in mA, Schritt 1". Empty where the
// role and name say enough.
QString controlDescription(ControlId id);

// A fixed name for a control without text: a visible cover tells which source is replaced.
QString controlFixedName(ControlId id);
