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

// A font of the face whose em is emPixels high on the painter's device.
QFont fontWithEm(const QPainter& painter, const DrawingFont& face, double emPixels)
{
    QFont font;
    font.setFamilies(installedFamily(face.families));
    font.setBold(face.bold);
    // Points are the only fractional size QFont takes; convert with the device's own DPI so
    // that the size in pixels is exact.
    font.setPointSizeF(emPixels * 72.0 / painter.device()->logicalDpiY());
    return font;
}

// Cell height and average character width of a face, per pixel of em. Taken once per face from
// its design metrics, which scale linearly, instead of loading a reference size at every paint.
struct FaceProportions
{
    double cellPerEm;
    double averagePerEm;
};

const FaceProportions& proportionsOf(const DrawingFont& face)
{
    static std::map<std::pair<QString, bool>, FaceProportions> known;
    const auto key = std::make_pair(face.families.join(QLatin1Char(',')), face.bold);
    auto found = known.find(key);
    if (found == known.end()) {
        constexpr int kReferenceEm = 1000;
        QFont reference;
        reference.setFamilies(installedFamily(face.families));
        reference.setBold(face.bold);
        reference.setPixelSize(kReferenceEm);
        reference.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(reference);
        found = known
                    .emplace(key,
                        FaceProportions { (metrics.ascent() + metrics.descent()) / kReferenceEm,
                            metrics.averageCharWidth() / kReferenceEm })
                    .first;
    }
    return found->second;
}

// A font stretch in per cent for a width ratio, within what QFont takes.
int stretchFor(double ratio)
{
    return std::clamp(static_cast<int>(std::lround(100.0 * ratio)), 1, 4000);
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
    const FaceProportions& proportions = proportionsOf(face);
    const double em = cellPixels / proportions.cellPerEm;
    QFont font = fontWithEm(painter, face, em);
    const double naturalWidth = proportions.averagePerEm * em;
    if (naturalWidth > 0)
        font.setStretch(stretchFor(widthPixels / naturalWidth));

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
    font.setStretch(stretchFor(t.m11() / t.m22()));
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
    const QPointF topLeft = toDevice(painter, anchor);
    drawAt(painter, font, { topLeft.x(), topLeft.y() + ascent }, colour, text);
}
