#pragma once

#include "scene/devicepixels.h"
#include "scene/twips.h"

#include <QLine>
#include <QRect>
#include <QSize>

class QPainter;

// Places the fixed layout in a window of any size: scaled uniformly by the largest factor that
// fits, centred. At scale 1 without offset it is exactly 15 twips a pixel. Both edges of a
// rectangle are mapped and rounded on their own, so neighbours stay flush at any scale.
// Lines, borders and the drawing's strokes follow the rule of devicepixels.h.
class LayoutScale
{
public:
    LayoutScale() = default;
    LayoutScale(double scale, QPoint origin);

    static LayoutScale fitting(QSize area);

    double scale() const { return m_scale; }
    QPoint origin() const { return m_origin; }
    int x(int twips) const;
    int y(int twips) const;
    QRect map(const TwipsRect& rect) const;
    QLine map(const TwipsLine& line) const;
    // A place given in pixels of the original 622 x 444 layout, as the controls are.
    QPoint mapOriginalPixel(QPoint originalPixel) const;
    QRect clientRect() const;

    // The width of every one-pixel line on a device of the given pixel ratio.
    int deviceLineWidth(double devicePixelRatio) const;

private:
    double m_scale = 1.0;
    QPoint m_origin;
};

// Makes painter, which paints something whose top-left corner lies at origin in its window, paint
// in the window's device pixels at the given device pixel ratio: one unit a device pixel, (0, 0)
// the window's corner. Lines and borders are placed there by the rule of devicepixels.h.
void paintInDevicePixels(QPainter& painter, QPoint origin, double devicePixelRatio);

// The rectangle of a control at the window's original size, in pixels.
QRect originalPixels(const TwipsRect& rect);
