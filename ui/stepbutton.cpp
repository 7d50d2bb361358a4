#include "stepbutton.h"

#include "labelfont.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

StepButton::StepButton(const LabelStyle& style, QWidget* parent)
    : QAbstractButton(parent)
    , m_face(style)
{
    setAttribute(Qt::WA_OpaquePaintEvent, style.background.has_value());
    setFocusPolicy(Qt::NoFocus);
}

void StepButton::setCaption(const QString& caption)
{
    // The caption is the button's text, which names it for assistive technology too.
    if (m_face.setCaption(caption))
        setText(caption);
}

void StepButton::setZoom(double zoom)
{
    m_zoom = zoom;
    m_face.setZoom(zoom);
    setFont(m_face.font());
}

void StepButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_face.paint(painter, *this, isEnabled());
    if (hasFocus()) {
        const int inset = std::max(2, static_cast<int>(std::lround(3 * m_zoom)));
        QPen dotted(
            qtColour(kWindowText), std::max(1, static_cast<int>(std::lround(m_zoom))), Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void StepButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
