/*
 * Turns twips of the fixed layout into window pixels by one scale and one offset. fitting chooses
 * both for a given area, x and y apply them to single coordinates, and the map functions are built
 * on x and y, so that equal twips land on the same pixel whichever function is asked.
 */
#include "ui/layoutscale.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

LayoutScale::LayoutScale(double scale, QPoint origin)
    : m_scale(scale)
    , m_origin(origin)
{ }

LayoutScale LayoutScale::fitting(QSize area)
{
    // The tighter direction decides. For a 622 x 444 layout in 1244 x 1000 the factors are 2 and
    // 2.25, so the scale is 2 and the origin (0, 56).
    const double scale = std::min(static_cast<double>(area.width()) / kClientWidthPixels,
        static_cast<double>(area.height()) / kClientHeightPixels);
    const QPoint origin(
        static_cast<int>(std::lround((area.width() - kClientWidthPixels * scale) / 2)),
        static_cast<int>(std::lround((area.height() - kClientHeightPixels * scale) / 2)));
    return { scale, origin };
}

int LayoutScale::x(int twips) const
{
    return m_origin.x() + static_cast<int>(std::lround(twips * m_scale / kTwipsPerPixel));
}

int LayoutScale::y(int twips) const
{
    return m_origin.y() + static_cast<int>(std::lround(twips * m_scale / kTwipsPerPixel));
}

QRect LayoutScale::map(const TwipsRect& rect) const
{
    // QRect takes its bottom-right corner as the last pixel inside, hence the - 1: at scale 1, 150
    // twips from 0 cover pixels 0 to 9.
    return QRect(QPoint(x(rect.left), y(rect.top)),
        QPoint(x(rect.left + rect.width) - 1, y(rect.top + rect.height) - 1));
}

QLine LayoutScale::map(const TwipsLine& line) const
{
    return { x(line.x1), y(line.y1), x(line.x2), y(line.y2) };
}

QPoint LayoutScale::mapOriginalPixel(QPoint originalPixel) const
{
    return { x(originalPixel.x() * kTwipsPerPixel), y(originalPixel.y() * kTwipsPerPixel) };
}

QRect LayoutScale::clientRect() const
{
    return map(TwipsRect { 0, 0, kClientWidthTwips, kClientHeightTwips });
}

int LayoutScale::deviceLineWidth(double devicePixelRatio) const
{
    // The leading colons reach the free function; without them the name would find this member.
    return ::deviceLineWidth(m_scale * devicePixelRatio);
}

void paintInDevicePixels(QPainter& painter, QPoint origin, double devicePixelRatio)
{
    painter.scale(1.0 / devicePixelRatio, 1.0 / devicePixelRatio);
    // Coming after the scale, this shift counts in device pixels, which is why origin is
    // multiplied by the ratio.
    painter.translate(-origin.x() * devicePixelRatio, -origin.y() * devicePixelRatio);
}

QRect originalPixels(const TwipsRect& rect)
{
    return LayoutScale().map(rect);
}
