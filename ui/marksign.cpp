/*
 * Turns the mark of a checked answer into a colour and into a sign stroked with QPainter. The
 * sign's pen takes its colour from markColour, so whatever else is coloured through that function
 * matches it. The sign is laid out in fractions of half its side around the box's centre, and so
 * scales with the box.
 */
#include "ui/marksign.h"

#include "drawing/labelfont.h"
#include "scene/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

QColor markColour(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return qtColour(kRightMark);
    case AnswerMark::Wrong:
        return qtColour(kWrongMark);
    case AnswerMark::Unreadable:
    case AnswerMark::Missing:
        return qtColour(kUnreadableMark);
    case AnswerMark::None:
        break;
    }
    return qtColour(kWindowText);
}

void paintMarkSign(QPainter& painter, const QRectF& box, AnswerMark mark, UnreadableSign unreadable)
{
    if (mark == AnswerMark::None)
        return;
    // A box of 20 by 30 gives side 16, h 8 and a pen 3.2 wide: the cross's round ends reach 9.6
    // sideways from the centre, within the 10 to the edge.
    const double side = std::min(box.width(), box.height()) * 0.8;
    const QPointF centre = box.center();
    const double h = side / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(
        markColour(mark), std::max(1.5, side / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (mark) {
    case AnswerMark::Right: {
        QPainterPath tick;
        tick.moveTo(centre + QPointF(-h, 0));
        tick.lineTo(centre + QPointF(-h / 3, h * 0.8));
        tick.lineTo(centre + QPointF(h, -h * 0.8));
        painter.drawPath(tick);
        break;
    }
    case AnswerMark::Wrong:
        painter.drawLine(centre + QPointF(-h, -h), centre + QPointF(h, h));
        painter.drawLine(centre + QPointF(-h, h), centre + QPointF(h, -h));
        break;
    case AnswerMark::Unreadable:
        if (unreadable == UnreadableSign::Question) {
            // A hook over a short stem, and the dot.
            QPainterPath hook;
            hook.moveTo(centre + QPointF(-h * 0.6, -h * 0.45));
            // The arc's left point is where the path already stands, so no joining line is added;
            // 270 degrees clockwise from there end at the bottom, (0, 0.1h), right above the stem.
            hook.arcTo(QRectF(centre + QPointF(-h * 0.6, -h), QSizeF(h * 1.2, h * 1.1)), 180, -270);
            hook.lineTo(centre + QPointF(0, h * 0.35));
            painter.drawPath(hook);
        } else {
            painter.drawLine(centre + QPointF(0, -h), centre + QPointF(0, h * 0.3));
        }
        // The round cap makes a point a dot as wide as the pen; both signs share it.
        painter.drawPoint(centre + QPointF(0, h * 0.9));
        break;
    case AnswerMark::Missing:
        // An ellipsis: three dots on the baseline, where the value would stand.
        for (const double x : { -h * 0.7, 0.0, h * 0.7 })
            painter.drawPoint(centre + QPointF(x, h * 0.6));
        break;
    case AnswerMark::None:
        break;
    }
    painter.restore();
}
