#include "controlline.h"

#include <QPainter>

ControlLine::ControlLine(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlLine::setLine(const QLine& line, int width)
{
    const QRect span = QRect(line.p1(), line.p2()).normalized();
    if (line.dx() == 0)
        setGeometry(span.x(), span.y(), width, span.height() - 1);
    else
        setGeometry(span.x(), span.y(), span.width() - 1, width);
}

void ControlLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
