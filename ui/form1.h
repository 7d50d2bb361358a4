#pragma once

#include "controlid.h"
#include "exercise.h"
#include "qtformsurface.h"
#include "twips.h"

#include <QWidget>
#include <array>
#include <string>

class UniformSource;
struct ControlSpec;

// The program's only window: every control of the control table at its fixed place, the
// exercise logic behind them, and the three events that drive it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(UniformSource& source, std::string decimalSeparator, QWidget* parent = nullptr);

    QWidget* control(ControlId id) const;
    const ExerciseValues& values() const { return m_exercise.values(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createControl(const ControlSpec& spec);
    void placeControls();

    std::array<QWidget*, kControlCount> m_controls {};
    LayoutScale m_layout;
    QtFormSurface m_surface;
    Exercise m_exercise;
};
