#include "drawingtext.h"

#include "fontfamilies.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

QFont baseFont(const DrawingFont& face)
{
    QFont font;
    font.setFamilies(installedFamily(face.families));
    font.setBold(face.bold);
    // Hinting would round the size to whole pixels (the faces ask for it), making every text a
    // few per cent wider or narrower than the drawing gives it.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A font stretch in per cent for a width factor, within what QFont takes.
int stretchFor(double factor)
{
    return std::clamp(static_cast<int>(std::lround(100.0 * factor)), 1, 4000);
}

// A font of the face whose em is em pixels high on the painter's device, widened by factor.
QFont sizedFont(const QPainter& painter, const DrawingFont& face, const TextSize& size)
{
    QFont font = baseFont(face);
    // Points are the only fractional size QFont takes; convert with the device's own DPI so
    // that the size in pixels is exact.
    font.setPointSizeF(size.em * 72.0 / painter.device()->logicalDpiY());
    font.setStretch(stretchFor(size.horizontalScale));
    return font;
}

// Glyphs are drawn unscaled at the device position, so the font's own size and stretch apply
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

const FaceProportions& faceProportions(const DrawingFont& face)
{
    // Taken once per face from its design metrics, which scale linearly, instead of loading a
    // reference size at every paint.
    static std::map<std::pair<QStringList, bool>, FaceProportions> known;
    const auto key = std::make_pair(face.families, face.bold);
    auto found = known.find(key);
    if (found == known.end()) {
        constexpr int kReferenceEm = 2048;
        QFont reference = baseFont(face);
        reference.setPixelSize(kReferenceEm);
        const QFontMetricsF metrics(reference);
        const double average = classicAverageWidth(
            [&](char c) { return metrics.horizontalAdvance(QChar(QLatin1Char(c))); });
        found = known
                    .emplace(key,
                        FaceProportions { metrics.ascent() / kReferenceEm,
                            metrics.descent() / kReferenceEm, average / kReferenceEm })
                    .first;
    }
    return found->second;
}

void drawCellText(QPainter& painter, const DrawingFont& face, QPointF anchor, double cellHeight,
    double averageWidth, const QColor& colour, const QString& text)
{
    const QTransform& t = painter.transform();
    const TextSize size
        = cellTextSize(faceProportions(face), cellHeight, averageWidth, t.m11(), t.m22());
    const QPointF bottomLeft = t.map(anchor);
    drawAt(painter, sizedFont(painter, face, size),
        { bottomLeft.x(), bottomLeft.y() - size.baselineAboveBottom }, colour, text);
}

void drawTopLeftText(QPainter& painter, const DrawingFont& face, QPointF anchor,
    double characterHeight, double intendedAverage, const QColor& colour, const QString& text)
{
    const QTransform& t = painter.transform();
    const TextSize size = characterTextSize(
        faceProportions(face), intendedAverage, characterHeight, t.m11(), t.m22());
    const QPointF topLeft = t.map(anchor);
    drawAt(painter, sizedFont(painter, face, size),
        { topLeft.x(), topLeft.y() + size.baselineBelowTop }, colour, text);
}
