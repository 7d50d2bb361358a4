/*
 * Paints one circuit into the layout's client area, in two coordinate systems. Lines, circles and
 * marks go first, in device pixels that DevicePlacement works out; the texts follow in the
 * drawing's own units, with the painter scaled to fit. The order sets what lies on top:
 * background, lines, marks, texts. The region to repaint limits the texts alone, and the painter's
 * state is saved and restored around it all.
 */
#include "ui/circuitdrawing.h"

#include "drawing/drawingtext.h"
#include "drawing/labelfont.h"
#include "drawing/qttext.h"
#include "scene/circuitlayouts.h"
#include "scene/steprows.h"
#include "ui/layoutscale.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <span>

namespace {

using namespace circuit;

// Maps the drawing's points to device pixels by the window's one rule for lines.
class DevicePlacement
{
public:
    DevicePlacement(const LayoutScale& layout, double ratio)
        : m_layout(layout)
        , m_ratio(ratio)
        , m_width(layout.deviceLineWidth(ratio))
    { }

    int lineWidth() const { return m_width; }

    // The device pixel a line through p starts on: p on the original layout's pixel grid, then
    // zoomed as a control's edge is.
    QPoint snapped(Point p) const
    {
        // Points with the same x or y go through the same roundings and land on the same pixel, so
        // lines that meet in the drawing also meet on the screen at every zoom.
        const Point original = layoutPixel(p);
        const QPoint logical = m_layout.mapOriginalPixel({ original.x, original.y });
        return { devicePixel(logical.x(), m_ratio), devicePixel(logical.y(), m_ratio) };
    }

    // The middle of a line through p.
    QPointF centred(Point p) const
    {
        return QPointF(snapped(p)) + QPointF(m_width / 2.0, m_width / 2.0);
    }

    // Without snapping, for the circles.
    QPointF exact(double x, double y) const
    {
        // Scales from the drawing's units to the client's: x = kWidth falls kClientWidthPixels
        // times the scale right of the client's left edge, before the ratio turns it into device
        // pixels.
        const QRect client = m_layout.clientRect();
        return { (client.left() + x * m_layout.scale() * kClientWidthPixels / kWidth) * m_ratio,
            (client.top() + y * m_layout.scale() * kClientHeightPixels / kHeight) * m_ratio };
    }

    // A control's rectangle in device pixels.
    QRectF mapped(const TwipsRect& rect) const
    {
        const QRectF logical(m_layout.map(rect));
        return { logical.topLeft() * m_ratio, logical.size() * m_ratio };
    }

    // A horizontal or vertical line from a to b, both ends included so that polylines join.
    QRect segment(Point a, Point b) const
    {
        const QPoint p = snapped(a);
        const QPoint q = snapped(b);
        // The line's width is added to the length too: from (10, 20) to (30, 20) at width 2 the
        // rectangle is 22 by 2, so the corner where two lines meet is filled. The ends may come in
        // either order. A slanted line would fill its whole bounding box.
        return QRect(std::min(p.x(), q.x()), std::min(p.y(), q.y()),
            std::abs(p.x() - q.x()) + m_width, std::abs(p.y() - q.y()) + m_width);
    }

private:
    // Held by reference: the layout must outlive the placement.
    const LayoutScale& m_layout;
    double m_ratio;
    int m_width;
};

void paintLines(QPainter& painter, const DevicePlacement& place, const Layout& drawing)
{
    const QColor ink = qtColour(kLineColour);
    // Filled rectangles need no pen, so this can be called between the shapes below without
    // disturbing their pen and brush.
    const auto line = [&](Point a, Point b) { painter.fillRect(place.segment(a, b), ink); };
    for (const PlacedResistor& placed : drawing.resistors) {
        const Resistor& r = placed.shape;
        const Point topLeft { r.left, r.top };
        const Point topRight { r.right, r.top };
        const Point bottomLeft { r.left, r.bottom };
        const Point bottomRight { r.right, r.bottom };
        line(topLeft, topRight);
        line(bottomLeft, bottomRight);
        line(topLeft, bottomLeft);
        line(topRight, bottomRight);
        line(r.lead1[0], r.lead1[1]);
        line(r.lead2[0], r.lead2[1]);
    }
    for (const PlacedSource& s : drawing.sources)
        line(s.shape.symbol[0], s.shape.symbol[1]);
    for (const Wire& w : drawing.wires) {
        // Starts at the second point, so a wire with fewer than two points draws nothing.
        for (int i = 1; i < w.count; ++i)
            line(w.points[i - 1], w.points[i]);
    }

    painter.setPen(QPen(ink, place.lineWidth()));
    painter.setBrush(Qt::NoBrush);
    // Subtracting the mapped origin takes the client's offset out and leaves the scaled radius,
    // separately across and down, as the two scales may differ.
    const QPointF radius = place.exact(kSourceRadius, kSourceRadius) - place.exact(0, 0);
    const double halfWidth = place.lineWidth() / 2.0;
    for (const PlacedSource& placed : drawing.sources) {
        const Point centre = placed.shape.centre;
        // Moved by half a line, as centred does, so that the circle sits on the middle of the
        // lines through it and not on their first pixel.
        painter.drawEllipse(place.exact(centre.x, centre.y) + QPointF(halfWidth, halfWidth),
            radius.x(), radius.y());
    }

    // The heads are outlined as well as filled, as wide as every other line.
    painter.setBrush(ink);
    // The head takes the pen set for the circles and the brush set just above, so it must come
    // after both.
    const auto arrow = [&](const Arrow& a) {
        line(a.start, a.tip);
        painter.drawPolygon(
            QPolygonF({ place.centred(a.tip), place.centred(a.base1), place.centred(a.base2) }));
    };
    for (const Arrow& a : drawing.currents)
        arrow(a);
    for (const PlacedSource& s : drawing.sources)
        arrow(s.arrow);
}

// A dashed frame around a part, two lines wide, well clear of the part's own lines.
void paintMarkFrame(QPainter& painter, const DevicePlacement& place, QRectF around, bool asked)
{
    const QColor colour = qtColour(kDrawingMarkColour);
    // Frame and gap grow with the lines: at a line width of 1 the frame is 2 wide and 5 away from
    // the part, at 2 it is 4 wide and 8 away.
    const double width = 2.0 * place.lineWidth();
    const double gap = 3.0 * place.lineWidth() + 2.0;
    around.adjust(-gap, -gap, gap, gap);
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap);
    // Counted in pen widths: a frame 2 wide gets dashes of 4 and gaps of 3. The flat cap keeps to
    // these lengths, where a square one would run into the gaps.
    pen.setDashPattern({ 2.0, 1.5 });
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(around);
    if (!asked)
        return;
    // The asked branch: a filled diamond left of the frame's top corner.
    const double r = 4.0 * place.lineWidth() + 2.0;
    // Puts the diamond's right corner on the frame's left edge and its top level with the frame's
    // top: at a line width of 1, r is 6 and the centre lies 6 left of the corner and 6 below it.
    const QPointF c = around.topLeft() + QPointF(-r, r);
    painter.setPen(QPen(colour, place.lineWidth()));
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF(
        { c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0) }));
}

// The points may come in any order, so an arrow gives a proper rectangle whichever way it points.
QRectF boundsOf(std::initializer_list<QPointF> points)
{
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << p;
    return polygon.boundingRect();
}

void paintMarks(QPainter& painter, const DevicePlacement& place, const Layout& drawing,
    std::span<const DrawingMark> marks)
{
    const QColor colour = qtColour(kDrawingMarkColour);
    for (const DrawingMark& mark : marks) {
        switch (mark.part) {
        case MarkedPart::CurrentArrow: {
            // The index goes straight into the array, so one out of range is passed over; the
            // break leaves the switch, and the next mark is still painted.
            if (mark.index < 0 || mark.index >= kCurrentCount)
                break;
            const Arrow& a = drawing.currents[static_cast<std::size_t>(mark.index)];
            // The arrow itself in the mark colour and twice as wide.
            const QRect shaft = place.segment(a.start, a.tip);
            const int w = place.lineWidth();
            // Whole-number halves, rounded towards zero on both sides: a shaft 1 wide grows by 1
            // on each side to 3, one 2 wide by 2 on each side to 6.
            painter.fillRect(shaft.adjusted(-w / 2 - 1, -w / 2 - 1, w / 2 + 1, w / 2 + 1), colour);
            painter.setPen(QPen(colour, 2.0 * w));
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF(
                { place.centred(a.tip), place.centred(a.base1), place.centred(a.base2) }));
            paintMarkFrame(painter, place,
                boundsOf({ place.centred(a.start), place.centred(a.tip), place.centred(a.base1),
                    place.centred(a.base2) }),
                mark.asked);
            break;
        }
        case MarkedPart::Resistor:
            for (const PlacedResistor& placed : drawing.resistors) {
                // Matched by the resistor's own index, not by its place in the list; a mark that
                // matches none paints nothing.
                if (placed.index != mark.index)
                    continue;
                const Resistor& r = placed.shape;
                paintMarkFrame(painter, place,
                    boundsOf(
                        { place.centred({ r.left, r.top }), place.centred({ r.right, r.bottom }) }),
                    mark.asked);
            }
            break;
        case MarkedPart::Source:
            for (const PlacedSource& placed : drawing.sources) {
                if (placed.number != mark.index)
                    continue;
                // Around the source's cover: an idle source is marked while its cover hides it.
                paintMarkFrame(painter, place, place.mapped(placed.cover), mark.asked);
            }
            break;
        }
    }
}

void paintTexts(
    QPainter& painter, const QRegion& exposed, Language language, std::span<const Text> texts)
{
    for (const Text& t : texts) {
        const QString text = qtText(t.text, language);
        // Generous bounds: twice the average width for every character.
        const QRectF cell(QPointF(t.anchor.x, t.anchor.y - t.cellHeight),
            QSizeF(2.0 * t.averageWidth * static_cast<double>(text.size()), t.cellHeight));
        // The cell is mapped through the painter's transform to be compared with the exposed
        // region, and rounded outwards. Bounds too wide merely cost a needless drawing, while
        // bounds too narrow would leave a text missing after a partial repaint.
        if (!exposed.intersects(painter.transform().mapRect(cell).toAlignedRect()))
            continue;
        drawCellText(painter, t.bold ? kCircuitFaceBold : kCircuitFace,
            QPointF(t.anchor.x, t.anchor.y), t.cellHeight, t.averageWidth, qtColour(t.colour),
            text);
    }
}

} // namespace

// The whole client area counts as exposed here, for callers that paint everything.
void paintCircuit(
    QPainter& painter, const LayoutScale& layout, Language language, int circuitNumber)
{
    paintCircuit(painter, layout, QRegion(layout.clientRect()), language, circuitNumber);
}

void paintCircuit(QPainter& painter, const LayoutScale& layout, const QRegion& exposed,
    Language language, int circuitNumber, std::span<const DrawingMark> marks)
{
    const Layout& drawing = layoutOf(circuitNumber);
    const QRect client = layout.clientRect();
    painter.save();
    painter.fillRect(client, qtColour(kBackground));

    // Lines in device pixels, crisp and aliased; no junction dots.
    const double ratio = painter.device()->devicePixelRatioF();
    // A second save within the first: its restore undoes the device pixel coordinates and the
    // render hints, and the texts start again from the caller's coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintInDevicePixels(painter, QPoint(), ratio);
    const DevicePlacement place(layout, ratio);
    paintLines(painter, place, drawing);
    if (!marks.empty()) {
        // Switched on after the lines are done, for the slanted edges of the diamond and the arrow
        // heads.
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintMarks(painter, place, drawing, marks);
    }
    painter.restore();

    // From here kWidth by kHeight units fill the client area, so the texts' anchors and sizes are
    // used as they stand. Move first, then scale: the other way round the client's offset would be
    // scaled too.
    painter.translate(client.topLeft());
    painter.scale(static_cast<double>(client.width()) / kWidth,
        static_cast<double>(client.height()) / kHeight);
    paintTexts(painter, exposed, language, drawing.texts);
    paintTexts(painter, exposed, language, headingTexts(drawing));
    painter.restore();
}
