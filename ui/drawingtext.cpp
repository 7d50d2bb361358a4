#include "drawingtext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A font of the face whose em is emPixels high on the painter's device.
QFont fontWithEm(const QPainter& painter, const DrawingFont& face, double emPixels)
{
    QFont font;
    font.setFamilies(face.families);
    font.setBold(face.bold);
    // Points are the only fractional size QFont takes; convert with the device's own DPI so
    // that the size in pixels is exact.
    font.setPointSizeF(emPixels * 72.0 / painter.device()->logicalDpiY());
    return font;
}

QPointF toDevice(const QPainter& painter, QPointF logical)
{
    return painter.transform().map(logical);
}

// Glyphs are drawn unscaled at the device position, so the font's own hinting and stretch apply
// instead of a distorted outline.
void drawAt(QPainter& painter, const QFont& font, QPointF baseline, const QColor& colour,
    const QString& text)
{
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    painter.restore();
}

} // namespace

void drawCellText(QPainter& painter, const DrawingFont& face, QPointF anchor, double cellHeight,
    double averageWidth, const QColor& colour, const QString& text)
{
    const QTransform& t = painter.transform();
    const double cellPixels = cellHeight * t.m22();
    const double widthPixels = averageWidth * t.m11();

    // The cell is ascent plus descent; find the em that gives it, then the stretch that gives
    // the average width.
    const QFont reference = fontWithEm(painter, face, 100.0);
    const QFontMetricsF referenceMetrics(reference, painter.device());
    const double cellPerEm = (referenceMetrics.ascent() + referenceMetrics.descent()) / 100.0;
    QFont font = fontWithEm(painter, face, cellPixels / cellPerEm);
    const double naturalWidth = QFontMetricsF(font, painter.device()).averageCharWidth();
    if (naturalWidth > 0)
        font.setStretch(
            std::clamp(static_cast<int>(std::lround(100.0 * widthPixels / naturalWidth)), 1, 4000));

    const double descent = QFontMetricsF(font, painter.device()).descent();
    const QPointF bottomLeft = toDevice(painter, anchor);
    drawAt(painter, font, { bottomLeft.x(), bottomLeft.y() - descent }, colour, text);
}

void drawTopLeftText(QPainter& painter, const DrawingFont& face, QPointF anchor, double charHeight,
    const QColor& colour, const QString& text)
{
    const QTransform& t = painter.transform();
    QFont font = fontWithEm(painter, face, charHeight * t.m22());
    // Natural proportions in the drawing's own space, then scaled with it: wider where x is
    // scaled more than y.
    font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * t.m11() / t.m22())), 1, 4000));
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
    const QPointF topLeft = toDevice(painter, anchor);
    drawAt(painter, font, { topLeft.x(), topLeft.y() + ascent }, colour, text);
}
