#pragma once

#include "logic/solution.h"

#include <QRectF>

class QPainter;

// The circuit of an exercise with its values, as the window shows it with every source present,
// for paper: the same shapes, texts and value labels, in vector form, scaled as one piece onto
// target. The result table is not part of it; the sheets set their own.
void paintCircuitPicture(
    QPainter& painter, const QRectF& target, const ExerciseSolution& exercise, Language language);

// Width over height of the picture, for laying it out: circuit 1's, whose target every other
// circuit's picture fits into, scaled down where its drawing reaches further.
double circuitPictureAspect();
