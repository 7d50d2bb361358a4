#pragma once

#include "scene/controltable.h"

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// What a label and a step button have in common: a caption drawn from the top edge, wrapped at
// word boundaries, a carriage return as a line break, in the style's colours and font, on an
// opaque or see-through background, with an optional border.
class LabelFace
{
public:
    explicit LabelFace(const LabelStyle& style);

    const QString& caption() const { return m_caption; }
    // Whether the caption changed.
    bool setCaption(const QString& caption);
    void setZoom(double zoom);
    const QFont& font() const { return m_font; }

    void paint(QPainter& painter, const QWidget& widget, bool enabled);
    // The font the caption is drawn in on widget.
    const QFont& fontFor(const QWidget& widget);

private:
    const LabelStyle& m_style;
    QString m_caption;
    double m_zoom = 1.0;
    QFont m_font;
    // The font the caption is drawn in, fitted to the label's width once per caption and size.
    QFont m_fitted;
    QString m_fittedCaption;
    QSize m_fittedSize;
};
