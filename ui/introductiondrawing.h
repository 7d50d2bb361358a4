#pragma once

#include "scene/language.h"

class QPainter;
class QRectF;

// The introduction on Picture1: title, explanation, the superposition algorithm, the step
// buttons of the circuit and the request to start, scaled to fill target. Lines that run past its
// right edge are clipped there.
void paintIntroduction(
    QPainter& painter, const QRectF& target, Language language, int circuitNumber = 1);
