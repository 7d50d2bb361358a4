#pragma once

#include "scene/textmetrics.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>

class QPainter;

// Text of the two drawings. Their sizes are given in the drawings' own logical units and must be
// reached on screen whatever the painter's scale is, so each text gets a font made for the
// painter's current transform: exact fractional pixel sizes, unhinted so that the size is not
// rounded to whole pixels, and a horizontal scale where the drawing asks for other proportions.

struct DrawingFont
{
    QStringList families; // preferred face first, then substitutes
    bool bold;
};

// The circuit's face, "Arial", with its metric-compatible substitutes; and its bold cut.
extern const DrawingFont kCircuitFace;
extern const DrawingFont kCircuitFaceBold;

// The design proportions of the face a DrawingFont resolves to, from its own advances.
const FaceProportions& faceProportions(const DrawingFont& face);

// Draws text whose cell (character height plus internal leading, cellHeight logical units high)
// has its bottom-left corner at anchor; averageWidth is the classic average character width in
// logical units.
void drawCellText(QPainter& painter, const DrawingFont& face, QPointF anchor, double cellHeight,
    double averageWidth, const QColor& colour, const QString& text);

// Draws text whose first character's top-left corner is at anchor, with a character height of
// characterHeight logical units, in the proportions of a face whose classic average is
// intendedAverage per em, widened or condensed as the drawing's logical space is.
// How wide drawTopLeftText draws a text, in logical units at a scale of 1 in both axes.
double topLeftTextWidth(
    const DrawingFont& face, double characterHeight, double intendedAverage, const QString& text);

void drawTopLeftText(QPainter& painter, const DrawingFont& face, QPointF anchor,
    double characterHeight, double intendedAverage, const QColor& colour, const QString& text);
