#pragma once

class QPainter;
class QRectF;

// The background of Form1: the circuit with its resistors, sources and current arrows, and the
// headings of the result table, scaled to fill target, with lines lineWidth pixels wide.
void paintCircuit(QPainter& painter, const QRectF& target, int lineWidth = 1);
