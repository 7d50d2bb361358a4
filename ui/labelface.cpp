/*
 * Holds a caption with its style, zoom and font, and paints them on whatever widget is passed in.
 * setCaption and setZoom only change this state; asking for a repaint is left to the caller. The
 * narrower font that a one-line label may need is worked out when fontFor is called, as paint
 * does, and kept until the caption, the zoom or the widget's size changes. The style is held by
 * reference and must outlive the object.
 */
#include "ui/labelface.h"

#include "drawing/labelfont.h"
#include "scene/captionfit.h"
#include "ui/layoutscale.h"

#include <QPainter>
#include <QWidget>

LabelFace::LabelFace(const LabelStyle& style)
    : m_style(style)
    , m_font(labelFont(style))
{ }

bool LabelFace::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return false;
    m_caption = caption;
    return true;
}

void LabelFace::setZoom(double zoom)
{
    m_zoom = zoom;
    m_font = labelFont(m_style, zoom);
    // A caption that is not empty now differs from the remembered one, so the next fitting starts
    // from the new font even if the widget kept its size.
    m_fittedCaption.clear();
}

const QFont& LabelFace::fontFor(const QWidget& widget)
{
    // Only a label too low for a second line must keep its text on one; the instruction wraps.
    if (!holdsOneLine(widget.height(), m_font.pixelSize()) || m_caption.contains(QChar(u'\r')))
        return m_font;
    if (m_fittedCaption != m_caption || m_fittedSize != widget.size()) {
        m_fitted = fittedLabelFont(m_font, m_caption, widget.width());
        m_fittedCaption = m_caption;
        m_fittedSize = widget.size();
    }
    return m_fitted;
}

namespace {

// The border in whole device pixels, each side as wide as the window's other lines, inside the
// device pixels that the widget wholly covers.
void paintBorder(QPainter& painter, const QWidget& widget, double zoom)
{
    const double ratio = widget.devicePixelRatioF();
    const int width = deviceLineWidth(zoom * ratio);
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    const int left = devicePixel(origin.x(), ratio);
    const int top = devicePixel(origin.y(), ratio);
    const int right = devicePixelEnd(origin.x() + widget.width(), ratio);
    const int bottom = devicePixelEnd(origin.y() + widget.height(), ratio);

    painter.save();
    // paintInDevicePixels builds on the widget's plain logical coordinates, so a transform set
    // earlier must go first.
    painter.resetTransform();
    paintInDevicePixels(painter, origin, ratio);
    const QColor colour = qtColour(kWindowText);
    painter.fillRect(QRect(left, top, right - left, width), colour);
    painter.fillRect(QRect(left, bottom - width, right - left, width), colour);
    painter.fillRect(QRect(left, top, width, bottom - top), colour);
    // right and bottom lie one past the last pixel: with right 50 and width 2 this strip covers 48
    // and 49.
    painter.fillRect(QRect(right - width, top, width, bottom - top), colour);
    painter.restore();
}

} // namespace

void LabelFace::paint(QPainter& painter, const QWidget& widget, bool enabled)
{
    // Background, border, caption: in another order the fill would cover what was drawn before it.
    if (m_style.background)
        painter.fillRect(widget.rect(), qtColour(*m_style.background));
    if (m_style.border)
        paintBorder(painter, widget, m_zoom);
    if (m_caption.isEmpty())
        return;

    painter.setPen(qtColour(enabled ? m_style.text : kDisabledText));
    painter.setFont(fontFor(widget));
    const int horizontal
        = m_style.alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    // Only the copy gets line feeds, at which drawText breaks; m_caption keeps its carriage
    // returns, which fontFor looks for.
    QString text = m_caption;
    text.replace(QChar(u'\r'), QChar(u'\n'));
    painter.drawText(widget.rect(), horizontal | Qt::AlignTop | Qt::TextWordWrap, text);
}
