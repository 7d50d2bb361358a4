#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

// The window's layout is given in twips, 1/1440 inch; at 96 pixels per inch 15 twips make one
// device-independent pixel. Every geometry of the window goes through here.

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;

    // At the window's original size.
    QRect toPixels() const;
};

struct TwipsLine
{
    int x1;
    int y1;
    int x2;
    int y2;
};

// The client area of Form1: 9330 x 6660 twips.
inline constexpr int kClientWidthTwips = 9330;
inline constexpr int kClientHeightTwips = 6660;
inline constexpr QSize kClientSize { twipsToPixels(kClientWidthTwips),
    twipsToPixels(kClientHeightTwips) };

// Places the fixed layout in a window of any size: scaled uniformly by the largest factor that
// fits, centred. At scale 1 without offset it is exactly 15 twips a pixel. Both edges of a
// rectangle are mapped and rounded on their own, so neighbours stay flush at any scale.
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
    QRect clientRect() const;
    // One pixel at the original size, as many whole pixels as the scale makes of it.
    int lineWidth() const;

private:
    double m_scale = 1.0;
    QPoint m_origin;
};
