#include "drawing/drawingtext.h"

#include "drawing/fontfamilies.h"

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
    // Hinted glyphs would snap their advances to whole pixels, which the scaling below would
    // then scale too.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Glyphs at a whole-pixel size near the asked one, brought to the exact size and proportions by
// the painter: the faces ask the rasteriser to round their sizes to whole pixels, which would
// make every text a few per cent wider or narrower than the drawing gives it.
struct SizedFont
{
    QFont font;
    double verticalScale;
    double horizontalScale;
};

SizedFont sizedFont(const DrawingFont& face, const TextSize& size)
{
    QFont font = baseFont(face);
    const int pixels = std::max(1, static_cast<int>(std::lround(size.em)));
    font.setPixelSize(pixels);
    const double scale = size.em / pixels;
    return { font, scale, scale * size.horizontalScale };
}

// Drawn at the device position without the drawing's own scaling, so that only the font's size
// and proportions apply instead of an outline distorted by the two axes' scales.
void drawAt(QPainter& painter, const SizedFont& sized, QPointF baseline, const QColor& colour,
    const QString& text)
{
    painter.save();
    painter.resetTransform();
    painter.translate(baseline);
    painter.scale(sized.horizontalScale, sized.verticalScale);
    painter.setFont(sized.font);
    painter.setPen(colour);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

} // namespace

const DrawingFont kCircuitFace { { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                     QStringLiteral("sans-serif") },
    false };
const DrawingFont kCircuitFaceBold { kCircuitFace.families, true };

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
    drawAt(painter, sizedFont(face, size),
        { bottomLeft.x(), bottomLeft.y() - size.baselineAboveBottom }, colour, text);
}

double topLeftTextWidth(
    const DrawingFont& face, double characterHeight, double intendedAverage, const QString& text)
{
    // Measured large, where the advances are the design's to a fraction of a unit.
    constexpr double kScale = 16;
    const TextSize size = characterTextSize(
        faceProportions(face), intendedAverage, characterHeight, kScale, kScale);
    const SizedFont sized = sizedFont(face, size);
    return QFontMetricsF(sized.font).horizontalAdvance(text) * sized.horizontalScale / kScale;
}

void drawTopLeftText(QPainter& painter, const DrawingFont& face, QPointF anchor,
    double characterHeight, double intendedAverage, const QColor& colour, const QString& text)
{
    const QTransform& t = painter.transform();
    const TextSize size = characterTextSize(
        faceProportions(face), intendedAverage, characterHeight, t.m11(), t.m22());
    const QPointF topLeft = t.map(anchor);
    drawAt(painter, sizedFont(face, size), { topLeft.x(), topLeft.y() + size.baselineBelowTop },
        colour, text);
}
