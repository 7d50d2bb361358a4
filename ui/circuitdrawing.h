#pragma once

class QPainter;
class QRectF;
class QRegion;

// The background of Form1: the circuit with its resistors, sources and current arrows, and the
// headings of the result table, scaled to fill target, with lines lineWidth pixels wide.
void paintCircuit(QPainter& painter, const QRectF& target, int lineWidth = 1);

// The same, sparing the texts that lie wholly outside exposed (in the painter's coordinates):
// the first paint, under the introduction, needs none of them.
void paintCircuit(QPainter& painter, const QRectF& target, int lineWidth, const QRegion& exposed);
