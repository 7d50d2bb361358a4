#include "ui/controlline.h"

#include "drawing/labelfont.h"
#include "scene/colour.h"
#include "ui/layoutscale.h"

#include <QPainter>
#include <cmath>

ControlLine::ControlLine(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlLine::setLine(const QLine& line, double zoom)
{
    m_line = line;
    m_zoom = zoom;
    // Wide enough to hold the line's device pixels wherever the rule puts them, on a screen of
    // any pixel ratio; the rest of the widget is left unpainted and shows what lies below.
    const int across = static_cast<int>(std::ceil(zoom)) + 1;
    const QRect span = QRect(line.p1(), line.p2()).normalized();
    if (line.dx() == 0)
        setGeometry(span.x(), span.y(), across, span.height());
    else
        setGeometry(span.x(), span.y(), span.width(), across);
    update();
}

void ControlLine::paintEvent(QPaintEvent*)
{
    // Taken at every paint: the window may have moved to a screen of another pixel ratio.
    const double ratio = devicePixelRatioF();
    const int width = deviceLineWidth(m_zoom * ratio);
    const QPoint origin = pos();
    const QRect span = QRect(m_line.p1(), m_line.p2()).normalized();
    const int left = devicePixel(span.left(), ratio);
    const int top = devicePixel(span.top(), ratio);
    QRect device;
    if (m_line.dx() == 0)
        device = QRect(left, top, width, devicePixel(span.bottom(), ratio) - top);
    else
        device = QRect(left, top, devicePixel(span.right(), ratio) - left, width);

    QPainter painter(this);
    paintInDevicePixels(painter, origin, ratio);
    painter.fillRect(device, qtColour(kBlack));
}
