#pragma once

#include "scene/language.h"

#include <QWidget>

// Picture1: the white panel that lies over the exercise when the program starts. A double-click
// anywhere on it, a screen reader's press, or Return, Enter, Space or Escape while it has the
// keyboard focus asks for the exercise to be revealed. It takes the focus while it is shown and
// shows it by a dotted frame inside its edge; Tab does not lead past it to the covered buttons.
class IntroductionPanel : public QWidget
{
    Q_OBJECT

public:
    // The introduction of that language, which names the step buttons of that circuit.
    IntroductionPanel(Language language, int circuitNumber, QWidget* parent);
    Language language() const { return m_language; }
    int circuitNumber() const { return m_circuitNumber; }

    // What a double-click does; nothing once the panel is hidden.
    void requestReveal();

signals:
    void revealRequested();
    // Gone from the screen, by the logic's double-click or otherwise.
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Language m_language;
    int m_circuitNumber;
};
