#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

// How a label of the window looks: background, text colour, font, alignment and border.

enum class TextColour {
    Black,
    Red,
    WindowText, // the system's window-text colour
};

enum class TextAlignment { Left, Centre };

struct LabelStyle
{
    bool opaque;
    QRgb background; // when opaque
    TextColour text;
    int pointsTimes100; // 825 for 8.25 pt
    bool bold;
    TextAlignment alignment;
    bool border;
};

// "MS Sans Serif" at the given size, as a pixel size at 96 pixels per inch so that the fixed
// layout does not depend on the screen's logical DPI, with metric-compatible substitutes.
// zoom scales the size with the window's layout.
QFont labelFont(const LabelStyle& style, double zoom = 1.0);

QColor textColour(TextColour colour, const QPalette& palette);
