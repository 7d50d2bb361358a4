#include "circuitdrawing.h"

#include "circuitshapes.h"
#include "drawingtext.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <cstring>

namespace {

using namespace circuit;

QPoint qt(Point p)
{
    return { p.x, p.y };
}

const DrawingFont kArial { { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("sans-serif") },
    false };
const DrawingFont kArialBold { kArial.families, true };

} // namespace

void paintCircuit(QPainter& painter, const QRectF& target, int lineWidth)
{
    paintCircuit(painter, target, lineWidth, QRegion(target.toAlignedRect()));
}

void paintCircuit(QPainter& painter, const QRectF& target, int lineWidth, const QRegion& exposed)
{
    painter.save();
    painter.fillRect(target, Qt::white);
    // A pen line covers half its width to each side of its coordinate, a line of Form1 its
    // width from its rounded place onwards. Shifting by half the width puts the wires on the
    // short-circuit lines of Form1 at every scale (the right branch at 299.8 pixels lies under
    // the line at 300).
    const double halfWidth = lineWidth / 2.0;
    painter.translate(target.topLeft() + QPointF(halfWidth, halfWidth));
    painter.scale(target.width() / kWidth, target.height() / kHeight);

    // Crisp one-pixel lines at any scale; no junction dots.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black, lineWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    for (const Resistor& r : kResistors) {
        painter.drawRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)));
        painter.drawLine(qt(r.lead1[0]), qt(r.lead1[1]));
        painter.drawLine(qt(r.lead2[0]), qt(r.lead2[1]));
    }
    for (const Source& s : kSources) {
        painter.drawEllipse(qt(s.centre), kSourceRadius, kSourceRadius);
        painter.drawLine(qt(s.symbol[0]), qt(s.symbol[1]));
    }
    for (const Wire& w : kWires) {
        QPolygon line;
        for (int i = 0; i < w.count; ++i)
            line << qt(w.points[i]);
        painter.drawPolyline(line);
    }
    painter.setBrush(Qt::black);
    for (const Arrow& a : kArrows) {
        painter.drawLine(qt(a.start), qt(a.tip));
        painter.drawPolygon(QPolygon({ qt(a.tip), qt(a.base1), qt(a.base2) }));
    }

    for (const Text& t : kTexts) {
        // Generous bounds: twice the average width for every character.
        const QRectF cell(QPointF(t.anchor.x, t.anchor.y - t.cellHeight),
            QSizeF(2.0 * t.averageWidth * static_cast<double>(std::strlen(t.text)), t.cellHeight));
        if (!exposed.intersects(painter.transform().mapRect(cell).toAlignedRect()))
            continue;
        drawCellText(painter, t.bold ? kArialBold : kArial, qt(t.anchor), t.cellHeight,
            t.averageWidth, t.blue ? QColor(0x00, 0x00, 0xFF) : QColor(Qt::black),
            QString::fromUtf8(t.text));
    }
    painter.restore();
}
