#include "stepbutton.h"

#include <QPainter>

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
    m_face.setZoom(zoom);
    setFont(m_face.font());
}

void StepButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_face.paint(painter, *this, isEnabled());
}
