#include "controllabel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ControlLabel::ControlLabel(const LabelStyle& style, Role role, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_role(role)
{
    // The font comes with the layout's zoom (setZoom). A see-through label lets the drawing
    // behind it show; an opaque one paints every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, style.opaque);
}

void ControlLabel::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ControlLabel::setZoom(double zoom)
{
    setFont(labelFont(m_style, zoom));
    m_borderWidth = std::max(1, static_cast<int>(std::lround(zoom)));
}

void ControlLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_style.opaque)
        painter.fillRect(rect(), QColor::fromRgb(m_style.background));
    if (m_style.border) {
        const QColor border = textColour(TextColour::WindowText, palette());
        const int w = m_borderWidth;
        painter.fillRect(QRect(0, 0, width(), w), border);
        painter.fillRect(QRect(0, height() - w, width(), w), border);
        painter.fillRect(QRect(0, 0, w, height()), border);
        painter.fillRect(QRect(width() - w, 0, w, height()), border);
    }
    if (m_caption.isEmpty())
        return;

    // The classic grey of disabled text; the palettes of some themes grey far lighter, which on
    // the light green of the buttons is hard to read.
    const QColor colour
        = isEnabled() ? textColour(m_style.text, palette()) : QColor(0x80, 0x80, 0x80);
    painter.setPen(colour);
    const int horizontal
        = m_style.alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    QString text = m_caption;
    text.replace(QChar(u'\r'), QChar(u'\n'));
    painter.drawText(rect(), horizontal | Qt::AlignTop | Qt::TextWordWrap, text);
}

void ControlLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ControlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
