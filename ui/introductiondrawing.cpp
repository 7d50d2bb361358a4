/*
 * Paints the introduction in fixed kWidth by kHeight coordinates and lets the painter's transform
 * fit them to the target. placedLines decides where each line goes, asking back for text widths as
 * it does.
 */
#include "ui/introductiondrawing.h"

#include "drawing/drawingtext.h"
#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/introductiontext.h"

#include <QPainter>

namespace {

using namespace introduction;

const DrawingFont kTimesBold { { QStringLiteral("Times New Roman"),
                                   QStringLiteral("Liberation Serif"), QStringLiteral("serif") },
    true };

} // namespace

void paintIntroduction(
    QPainter& painter, const QRectF& target, Language language, int circuitNumber)
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // Moved before scaled: in the other order the target's corner would itself be multiplied by
    // the factors.
    painter.translate(target.topLeft());
    painter.scale(target.width() / kWidth, target.height() / kHeight);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), qtColour(kBackground));
    painter.fillRect(
        QRectF(QPointF(kBarLeft, kBarTop), QPointF(kBarRight, kBarBottom)), qtColour(kBarColour));
    // Same font, height and average as the drawing below, so measured and painted widths agree.
    const auto width = [](std::string_view text, int height) {
        return topLeftTextWidth(kTimesBold, height, kTimesNewRomanBoldAverage, qtText(text));
    };
    for (const PlacedLine& line : placedLines(language, width, circuitNumber)) {
        drawTopLeftText(painter, kTimesBold, QPointF(line.x, line.top), line.height,
            kTimesNewRomanBoldAverage, qtColour(line.colour), qtText(line.text));
    }
    painter.restore();
}
