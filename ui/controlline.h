#pragma once

#include <QLine>
#include <QWidget>

// A windowless straight line of Form1, one pixel wide, in the default text colour.
class ControlLine : public QWidget
{
    Q_OBJECT

public:
    ControlLine(const QLine& line, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line; // in the parent's coordinates
};
