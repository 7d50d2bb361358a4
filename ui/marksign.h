#pragma once

#include "logic/formsurface.h"

#include <QColor>
#include <QRectF>

class QPainter;

// How a checked control of the self-check mode shows its mark, the same on an answer field and a
// source: the colour of its ring, and a sign drawn from lines alone, so that it looks the same in
// every font and does not rest on its colour. What the student left unjudgeable is marked by an
// exclamation mark where a text is no number, by a question mark where nothing was chosen.
enum class UnreadableSign { Exclamation, Question };

QColor markColour(AnswerMark mark);

// The sign in the middle of box, as large as its shorter side allows; nothing for no mark.
void paintMarkSign(QPainter& painter, const QRectF& box, AnswerMark mark,
    UnreadableSign unreadable = UnreadableSign::Exclamation);
