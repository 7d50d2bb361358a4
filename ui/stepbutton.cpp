#include "ui/stepbutton.h"

#include "drawing/labelfont.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

StepButton::StepButton(const LabelStyle& style, QWidget* parent)
    : QAbstractButton(parent)
    , m_face(style)
{
    setAttribute(Qt::WA_OpaquePaintEvent, style.background.has_value());
    setFocusPolicy(Qt::StrongFocus);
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

namespace {

bool pressesButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space
        || key == Qt::Key_Select;
}

} // namespace

void StepButton::keyPressEvent(QKeyEvent* event)
{
    if (!pressesButton(event->key())) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || m_pressedKey != 0)
        return;
    m_pressedKey = event->key();
    setDown(true);
}

void StepButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!pressesButton(event->key())) {
        QAbstractButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_pressedKey)
        return;
    m_pressedKey = 0;
    setDown(false);
    if (isEnabled())
        click();
}

// A key that went down here and comes up elsewhere presses nothing.
void StepButton::focusOutEvent(QFocusEvent* event)
{
    m_pressedKey = 0;
    setDown(false);
    QAbstractButton::focusOutEvent(event);
}

// A button that goes grey under the focus keeps it until the window gives it to the control that
// comes on, so that the focus moves once and not through every control in between.
bool StepButton::focusNextPrevChild(bool next)
{
    if (!isEnabled())
        return true;
    return QAbstractButton::focusNextPrevChild(next);
}
