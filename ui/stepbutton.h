#pragma once

#include "ui/captioned.h"
#include "ui/labelface.h"

#include <QAbstractButton>

// One of the five step buttons Label1(0..4): the look of a label with a border on light green,
// the behaviour of a button. A click on an enabled one, or a screen reader's press, emits
// clicked(); a disabled one greys its caption and takes neither. It takes the keyboard focus as a
// button does; a focused one shows a dotted frame inside its border and is pressed by Space,
// Return or Enter, on the key's release and only if the key went down while it had the focus: a
// key held from the field or button the focus came from, and a key's repeats, press nothing.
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
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    LabelFace m_face;
    double m_zoom = 1.0;
    // The key that went down on this button and presses it when it comes up.
    int m_pressedKey = 0;
};
