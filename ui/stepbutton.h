#pragma once

#include "captioned.h"
#include "labelface.h"

#include <QAbstractButton>

// One of the five step buttons Label1(0..4): the look of a label with a border on light green,
// the behaviour of a button. A click on an enabled one, or a screen reader's press, emits
// clicked(); a disabled one greys its caption and takes neither. In the demonstration it takes
// no keyboard focus, as the window handles no key there; the self-check mode gives it the focus
// policy of a button, and a focused one shows a dotted frame inside its border and is pressed by
// Space or Enter.
class StepButton : public QAbstractButton, public Captioned
{
    Q_OBJECT

public:
    StepButton(const LabelStyle& style, QWidget* parent);

    void setCaption(const QString& caption) override;
    QString caption() const override { return text(); }
    void setZoom(double zoom);
    // The font the caption is drawn in, fitted to the width. For tests.
    QFont paintedFont() { return m_face.fontFor(*this); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LabelFace m_face;
    double m_zoom = 1.0;
};
