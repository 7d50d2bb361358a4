#pragma once

#include "scene/circuitshapes.h"
#include "scene/twips.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

// Pixel probes shared by the tests of the drawings and the window.

// Where a point of the circuit's logical space lands on the client area at its original size.
inline QPoint circuitPixel(double x, double y)
{
    return { static_cast<int>(std::floor(x * kClientWidthPixels / circuit::kWidth + 0.5)),
        static_cast<int>(std::floor(y * kClientHeightPixels / circuit::kHeight + 0.5)) };
}

inline bool isBlack(QRgb p)
{
    return qGray(p) < 60;
}

// Text is antialiased: its thin strokes come out grey.
inline bool isInk(QRgb p)
{
    return qGray(p) < 160;
}

inline bool isWhite(QRgb p)
{
    return p == qRgb(255, 255, 255);
}

inline int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

// The leftmost and rightmost column with ink inside a rectangle, or nothing.
inline std::optional<std::pair<int, int>> inkColumns(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    std::optional<std::pair<int, int>> found;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (!isInk(image.pixel(x, y)))
                continue;
            found = found ? std::pair(found->first, x) : std::pair(x, x);
            break;
        }
    return found;
}
