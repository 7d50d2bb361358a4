#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>

class QPainter;

// Text of the two drawings. Their sizes are given in the drawings' own logical units and must be
// reached on screen whatever the painter's scale is, so each text gets a font made for the
// painter's current transform: exact fractional pixel sizes, and a horizontal stretch where the
// drawing gives an average character width (the drawings scale x and y differently).

struct DrawingFont
{
    QStringList families; // preferred face first, then substitutes
    bool bold;
};

// Draws text whose cell (character height plus internal leading, cellHeight logical units high)
// has its bottom-left corner at anchor; averageWidth is the average character width in logical
// units.
void drawCellText(QPainter& painter, const DrawingFont& face, QPointF anchor, double cellHeight,
    double averageWidth, const QColor& colour, const QString& text);

// Draws text whose first character's top-left corner is at anchor, with a character height of
// charHeight logical units and the face's natural proportions in the drawing's logical space.
void drawTopLeftText(QPainter& painter, const DrawingFont& face, QPointF anchor, double charHeight,
    const QColor& colour, const QString& text);
