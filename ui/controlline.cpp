#include "controlline.h"

#include <QPainter>

ControlLine::ControlLine(const QLine& line, QWidget* parent)
    : QWidget(parent)
    , m_line(line)
{
    // Like a drawn line, the end point itself is not painted.
    const QRect bounds = QRect(line.p1(), line.p2()).normalized();
    setGeometry(bounds.adjusted(0, 0, line.dx() == 0 ? 0 : -1, line.dy() == 0 ? 0 : -1));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(m_line.translated(-pos()));
}
