#pragma once

#include <QWidget>

// Picture1: the white panel that lies over the exercise when the program starts and reports a
// double-click anywhere on it.
class IntroductionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit IntroductionPanel(QWidget* parent);

    // The introduction as text, for assistive technology.
    static QString title();
    static QString plainText();

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
