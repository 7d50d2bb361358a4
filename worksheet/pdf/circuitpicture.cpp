#include "worksheet/pdf/circuitpicture.h"

#include "drawing/drawingtext.h"
#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "worksheet/content/circuitarea.h"

#include <QPainter>
#include <QPolygonF>
#include <cstddef>

namespace {

using namespace circuit;

// On screen a line is one pixel at the original size.
constexpr double kLineWidthTwips = kTwipsPerPixel;

QPointF twips(Point p)
{
    return { p.x * kTwipsPerUnitX, p.y * kTwipsPerUnitY };
}

void paintShapes(QPainter& painter)
{
    const QColor ink = qtColour(kLineColour);
    QPen pen(ink, kLineWidthTwips);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const Resistor& r : kResistors) {
        painter.drawRect(QRectF(twips({ r.left, r.top }), twips({ r.right, r.bottom })));
        painter.drawLine(twips(r.lead1[0]), twips(r.lead1[1]));
        painter.drawLine(twips(r.lead2[0]), twips(r.lead2[1]));
    }
    for (const Source& s : kSources) {
        painter.drawEllipse(
            twips(s.centre), kSourceRadius * kTwipsPerUnitX, kSourceRadius * kTwipsPerUnitY);
        painter.drawLine(twips(s.symbol[0]), twips(s.symbol[1]));
    }
    for (const Wire& w : kWires) {
        QPolygonF line;
        for (int i = 0; i < w.count; ++i)
            line << twips(w.points[i]);
        painter.drawPolyline(line);
    }
    painter.setBrush(ink);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    for (const Arrow& a : kArrows) {
        painter.drawLine(twips(a.start), twips(a.tip));
        painter.drawPolygon(QPolygonF({ twips(a.tip), twips(a.base1), twips(a.base2) }));
    }
}

// The texts of the circuit itself: the arrows' names and the sources' numbers, not the table's.
void paintCircuitTexts(QPainter& painter, Language language)
{
    painter.save();
    painter.scale(kTwipsPerUnitX, kTwipsPerUnitY);
    for (const Text& t : kTexts) {
        if (t.anchor.x * kTwipsPerUnitX > kCircuitArea.left + kCircuitArea.width)
            continue;
        drawCellText(painter, t.bold ? kCircuitFaceBold : kCircuitFace,
            QPointF(t.anchor.x, t.anchor.y), t.cellHeight, t.averageWidth, qtColour(t.colour),
            qtText(t.text, language));
    }
    painter.restore();
}

// A value or name label in the window's pixels at its original size, where its font is sized.
void paintValueLabel(QPainter& painter, ControlId id, const std::string& caption)
{
    const ControlRow& row = controlRow(id);
    const TwipsRect& r = row.rect();
    const QRectF place(static_cast<double>(r.left) / kTwipsPerPixel,
        static_cast<double>(r.top) / kTwipsPerPixel, static_cast<double>(r.width) / kTwipsPerPixel,
        static_cast<double>(r.height) / kTwipsPerPixel);
    const QString text = QString::fromStdString(caption);
    painter.setFont(fittedLabelFont(labelFont(*row.style), text, static_cast<int>(place.width())));
    painter.setPen(qtColour(row.style->text));
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void paintValueLabels(QPainter& painter, const ExerciseSolution& exercise, Language language)
{
    painter.save();
    painter.scale(kTwipsPerPixel, kTwipsPerPixel);
    for (std::size_t i = 0; i < exercise.resistances.size(); ++i)
        paintValueLabel(
            painter, { ControlName::clr, static_cast<int>(i) }, exercise.resistances[i]);
    for (std::size_t i = 0; i < exercise.sources.size(); ++i)
        paintValueLabel(painter, { ControlName::cle, static_cast<int>(i) }, exercise.sources[i]);
    for (const ControlName group : kNameGroups) {
        for (int i = 0; i < membersOf(group); ++i)
            paintValueLabel(
                painter, { group, i }, std::string(nameCaption({ group, i }, language)));
    }
    painter.restore();
}

} // namespace

double circuitPictureAspect()
{
    return static_cast<double>(kCircuitArea.width) / kCircuitArea.height;
}

void paintCircuitPicture(
    QPainter& painter, const QRectF& target, const ExerciseSolution& exercise, Language language)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double scale
        = std::min(target.width() / kCircuitArea.width, target.height() / kCircuitArea.height);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.translate(-kCircuitArea.left, -kCircuitArea.top);
    paintShapes(painter);
    paintCircuitTexts(painter, language);
    paintValueLabels(painter, exercise, language);
    painter.restore();
}
