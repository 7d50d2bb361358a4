#pragma once

#include "scene/drawingmark.h"
#include "scene/language.h"

#include <span>

class LayoutScale;
class QPainter;
class QRegion;

// The background of Form1: the circuit with its resistors, sources and current arrows, and the
// headings of the result table, on the layout's client area. Its straight lines lie on the
// pixels of the original layout, zoomed as the controls are, so that they meet the
// short-circuit lines of Form1 exactly; every line is as wide as the window's other lines.
// Circuit 1 unless told another circuit's number.
void paintCircuit(
    QPainter& painter, const LayoutScale& layout, Language language, int circuitNumber = 1);

// The same, sparing the texts that lie wholly outside exposed (in the painter's coordinates):
// the first paint, under the introduction, needs none of them.
// Marked parts get a dashed outline in the mark colour, the arrows of marked currents are drawn
// in it and wider, and the asked branch of a divider a filled diamond beside its outline.
void paintCircuit(QPainter& painter, const LayoutScale& layout, const QRegion& exposed,
    Language language, int circuitNumber = 1, std::span<const DrawingMark> marks = {});
