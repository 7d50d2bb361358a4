#pragma once

#include "scene/colour.h"
#include "scene/controltable.h"

#include <QColor>
#include <QFont>

// "MS Sans Serif" at a label style's size, as a pixel size at 96 pixels per inch so that the
// fixed layout does not depend on the screen's logical DPI, with metric-compatible substitutes.
// zoom scales the size with the window's layout.
QFont labelFont(const LabelStyle& style, double zoom = 1.0);

// The same font, condensed (and if need be made smaller) by the caption rule (captionfit.h) until
// text is at most width pixels wide on one line. A label that holds one line must never wrap or
// lose part of its text, whatever face is installed and however the zoomed size rounds.
QFont fittedLabelFont(const QFont& font, const QString& text, int width);

inline QColor qtColour(Rgb rgb)
{
    return QColor(rgb.red(), rgb.green(), rgb.blue());
}
