/*
 * Hands caption, zoom and painting to a LabelFace and adds what the widget itself owes: repaints,
 * letting the mouse through, and name-change events for screen readers.
 */
#include "ui/controllabel.h"

#include <QAccessible>
#include <QPainter>

ControlLabel::ControlLabel(const LabelStyle& style, QWidget* parent)
    : QWidget(parent)
    , m_face(style)
{
    // A see-through label lets the drawing behind it show; an opaque one paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, style.background.has_value());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlLabel::setCaption(const QString& caption)
{
    // On false the label keeps still: no repaint and no name-change event.
    if (!m_face.setCaption(caption))
        return;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ControlLabel::setZoom(double zoom)
{
    m_face.setZoom(zoom);
    setFont(m_face.font());
}

void ControlLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_face.paint(painter, *this, isEnabled());
}
