#pragma once

#include "controlid.h"
#include "exercise.h"
#include "layoutscale.h"
#include "qtformsurface.h"

#include <QWidget>
#include <array>
#include <optional>
#include <string>

class Captioned;
class IntroductionPanel;
class UniformSource;
struct ControlRow;

// The program's only window: every control of the control table at its fixed place, the
// exercise logic behind them, and the three events that drive it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(UniformSource& source, std::string decimalSeparator, QWidget* parent = nullptr);

    QWidget* control(ControlId id) const;
    // The caption a label or step button shows; empty for other controls. For tests and tools.
    QString caption(ControlId id) const;

    const Exercise& exercise() const { return m_exercise; }
    // The exercise of a code, started as "Wiederholen" starts a new one.
    void startExercise(const ExerciseKey& key);

signals:
    // Another exercise is on the window: after the load, "Wiederholen" or a code, whichever of
    // the window's events started it.
    void exerciseChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    QWidget* createControl(const ControlRow& row, Captioned*& captioned);
    void placeControls();
    void stepButtonClicked(int index);
    void noteExercise();

    std::array<QWidget*, kControlCount> m_controls {};
    std::array<Captioned*, kControlCount> m_captions {};
    IntroductionPanel* m_panel = nullptr;
    LayoutScale m_layout;
    QtFormSurface m_surface;
    Exercise m_exercise;
    std::optional<ExerciseKey> m_noticedKey;
};
