#pragma once

#include <QWidget>

// Picture1: the white panel that lies over the exercise when the program starts. A double-click
// anywhere on it, or a screen reader's press, asks for the exercise to be revealed.
class IntroductionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit IntroductionPanel(QWidget* parent);

    // What a double-click does; nothing once the panel is hidden.
    void requestReveal();

signals:
    void revealRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
