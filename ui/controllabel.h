#pragma once

#include "labelstyle.h"

#include <QWidget>

// A label of Form1: text from the top edge, wrapped at word boundaries inside its rectangle, a
// carriage return as a line break, opaque or see-through. The step buttons are labels too: a
// click on an enabled one is reported, a disabled one greys its text and gets no mouse events.
class ControlLabel : public QWidget
{
    Q_OBJECT

public:
    enum class Role { Text, StepButton };
    ControlLabel(const LabelStyle& style, Role role, QWidget* parent);

    void setCaption(const QString& caption);
    // Scales font and border with the window's layout.
    void setZoom(double zoom);
    QString caption() const { return m_caption; }
    const LabelStyle& style() const { return m_style; }
    // Whether clicks on it count.
    bool isStepButton() const { return m_role == Role::StepButton; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const LabelStyle& m_style;
    Role m_role;
    QString m_caption;
    bool m_pressed = false;
    int m_borderWidth = 1;
};
