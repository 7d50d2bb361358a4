#pragma once

#include <QLine>
#include <QRect>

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

    QRect toPixels() const
    {
        return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
            twipsToPixels(height) };
    }
};

struct TwipsLine
{
    int x1;
    int y1;
    int x2;
    int y2;

    QLine toPixels() const
    {
        return { twipsToPixels(x1), twipsToPixels(y1), twipsToPixels(x2), twipsToPixels(y2) };
    }
};

// The client area of Form1: 9330 x 6660 twips.
inline constexpr int kClientWidthTwips = 9330;
inline constexpr int kClientHeightTwips = 6660;
inline constexpr QSize kClientSize { twipsToPixels(kClientWidthTwips),
    twipsToPixels(kClientHeightTwips) };
