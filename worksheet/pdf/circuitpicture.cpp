/*
 * Paints an exercise's circuit as vector shapes and text onto any QPainter. paintCircuitPicture
 * sets up a transform from twips to the target, and everything after it draws in twips or in a
 * unit scaled to them: shapes convert their points one by one, while circuit texts and value
 * labels scale the painter for their own stretch. Each such stretch is enclosed in save and
 * restore, because scales multiply and one left behind would distort what follows.
 */
#include "worksheet/pdf/circuitpicture.h"

#include "drawing/drawingtext.h"
#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/circuitlayouts.h"
#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "worksheet/content/circuitarea.h"
#include "worksheet/content/picturelabels.h"

#include <QPainter>
#include <QPolygonF>
#include <cstddef>

namespace {

using namespace circuit;

// On screen a line is one pixel at the original size.
constexpr double kLineWidthTwips = kTwipsPerPixel;

QPointF twips(Point p)
{
    // Each axis has its own factor, so lengths must be converted by axis too, as the source
    // circles' two radii are.
    return { p.x * kTwipsPerUnitX, p.y * kTwipsPerUnitY };
}

void paintShapes(QPainter& painter, const Layout& drawing)
{
    const QColor ink = qtColour(kLineColour);
    QPen pen(ink, kLineWidthTwips);
    // Square caps reach half a line width past the ends, which closes the corners where separately
    // drawn lines meet.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // Resistors and sources are outlines; a brush left set by the caller would fill them.
    painter.setBrush(Qt::NoBrush);
    for (const PlacedResistor& placed : drawing.resistors) {
        const Resistor& r = placed.shape;
        painter.drawRect(QRectF(twips({ r.left, r.top }), twips({ r.right, r.bottom })));
        painter.drawLine(twips(r.lead1[0]), twips(r.lead1[1]));
        painter.drawLine(twips(r.lead2[0]), twips(r.lead2[1]));
    }
    for (const PlacedSource& placed : drawing.sources) {
        const Source& s = placed.shape;
        painter.drawEllipse(
            twips(s.centre), kSourceRadius * kTwipsPerUnitX, kSourceRadius * kTwipsPerUnitY);
        painter.drawLine(twips(s.symbol[0]), twips(s.symbol[1]));
    }
    for (const Wire& w : drawing.wires) {
        QPolygonF line;
        for (int i = 0; i < w.count; ++i)
            line << twips(w.points[i]);
        painter.drawPolyline(line);
    }
    // From here on shapes are filled, for the arrowheads, so the hollow ones must be painted
    // before.
    painter.setBrush(ink);
    pen.setJoinStyle(Qt::MiterJoin);
    // The painter holds its own copy of the pen, so the mitred join, which keeps the arrowheads
    // pointed, counts only once the pen is set again.
    painter.setPen(pen);
    const auto arrow = [&](const Arrow& a) {
        painter.drawLine(twips(a.start), twips(a.tip));
        painter.drawPolygon(QPolygonF({ twips(a.tip), twips(a.base1), twips(a.base2) }));
    };
    for (const Arrow& a : drawing.currents)
        arrow(a);
    for (const PlacedSource& s : drawing.sources)
        arrow(s.arrow);
}

// The texts of the circuit itself: the arrows' names and the sources' numbers, not the table's.
void paintCircuitTexts(QPainter& painter, const Layout& drawing, Language language)
{
    painter.save();
    // With the painter in the drawing's units, anchor, cell height and average width can be passed
    // on unconverted.
    painter.scale(kTwipsPerUnitX, kTwipsPerUnitY);
    for (const Text& t : drawing.texts) {
        drawCellText(painter, t.bold ? kCircuitFaceBold : kCircuitFace,
            QPointF(t.anchor.x, t.anchor.y), t.cellHeight, t.averageWidth, qtColour(t.colour),
            qtText(t.text, language));
    }
    painter.restore();
}

// A value or name label in the window's pixels at its original size, where its font is sized.
void paintValueLabel(QPainter& painter, const PictureLabel& label)
{
    const ControlRow& row = controlRow(label.id);
    const TwipsRect& r = label.place;
    const QRectF place(static_cast<double>(r.left) / kTwipsPerPixel,
        static_cast<double>(r.top) / kTwipsPerPixel, static_cast<double>(r.width) / kTwipsPerPixel,
        static_cast<double>(r.height) / kTwipsPerPixel);
    const QString text = QString::fromStdString(label.caption);
    // The font is fitted to whole pixels, with any fraction of the width cut off. Text that still
    // does not fit is drawn past its place, not clipped.
    painter.setFont(fittedLabelFont(labelFont(*row.style), text, static_cast<int>(place.width())));
    painter.setPen(qtColour(row.style->text));
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void paintValueLabels(QPainter& painter, const ExerciseSolution& exercise, Language language)
{
    painter.save();
    painter.scale(kTwipsPerPixel, kTwipsPerPixel);
    for (const PictureLabel& label : pictureLabels(exercise, language))
        paintValueLabel(painter, label);
    painter.restore();
}

} // namespace

double circuitPictureAspect()
{
    // The cast makes this a division of doubles: 3 by 2 gives 1.5.
    return static_cast<double>(kCircuitArea.width) / kCircuitArea.height;
}

void paintCircuitPicture(
    QPainter& painter, const QRectF& target, const ExerciseSolution& exercise, Language language)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A circuit whose drawing reaches beyond circuit 1's area is scaled down to fit the same
    // target.
    const TwipsRect area = circuitArea(exercise.key.circuit);
    // The smaller ratio keeps the proportions and fits both ways. An area of 4400 by 5000 in a
    // target of 880 by 500 gives 0.2 and 0.1, so 0.1 is used and the picture is 440 wide, with the
    // spare room on the right.
    const double scale = std::min(target.width() / area.width, target.height() / area.height);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // Points pass through these steps in reverse: the area's corner moves to the origin, is
    // scaled, then moves to the target's corner.
    painter.translate(-area.left, -area.top);
    const Layout& drawing = layoutOf(exercise.key.circuit);
    // Shapes come first so that texts and labels lie on top of them.
    paintShapes(painter, drawing);
    paintCircuitTexts(painter, drawing, language);
    paintValueLabels(painter, exercise, language);
    painter.restore();
}
