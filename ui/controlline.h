#pragma once

#include <QLine>
#include <QWidget>

// A windowless straight line of Form1, one pixel wide at the original size, in the default text
// colour. Only horizontal and vertical lines occur.
class ControlLine : public QWidget
{
    Q_OBJECT

public:
    explicit ControlLine(QWidget* parent);

    // line in the parent's logical pixels, at the layout's zoom; like a drawn line, its end
    // point is left out.
    void setLine(const QLine& line, double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line;
    double m_zoom = 1.0;
};
