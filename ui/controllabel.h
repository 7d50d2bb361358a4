#pragma once

#include "ui/captioned.h"
#include "ui/labelface.h"

#include <QWidget>

// A label of Form1: text from the top edge, wrapped at word boundaries inside its rectangle, a
// carriage return as a line break, opaque or see-through. It takes no clicks: they go to what
// lies below.
class ControlLabel : public QWidget, public Captioned
{
    Q_OBJECT

public:
    ControlLabel(const LabelStyle& style, QWidget* parent);

    void setCaption(const QString& caption) override;
    QString caption() const override { return m_face.caption(); }
    // Scales font and border with the window's layout.
    void setZoom(double zoom);
    // The font the caption is drawn in, fitted to the width. For tests.
    QFont paintedFont() { return m_face.fontFor(*this); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelFace m_face;
};
