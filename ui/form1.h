#pragma once

#include "logic/exercise.h"
#include "scene/controlid.h"
#include "ui/layoutscale.h"
#include "ui/qtformsurface.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

class AnswerField;
class Captioned;
class IntroductionPanel;
class PracticePanel;
class SourceChoice;
class UniformSource;
struct ControlRow;

// The program's only window: every control of the control table at its fixed place, the
// exercise logic behind them, and the three events that drive it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // On circuit 1 unless told another circuit's number.
    Form1(UniformSource& source, Locale locale, QWidget* parent = nullptr, int circuitNumber = 1);

    // The language of every text the window shows; the exercise's, chosen when it was made.
    Language language() const { return m_exercise.locale().language; }

    QWidget* control(ControlId id) const;
    // The caption a label or step button shows; empty for other controls. For tests and tools.
    QString caption(ControlId id) const;

    Exercise& exercise() { return m_exercise; }
    const Exercise& exercise() const { return m_exercise; }
    // The exercise of a code, started as "Wiederholen" starts a new one. Like a change of mode or
    // of language, it first asks whether the student's work on the exercise may be thrown away;
    // false if the student keeps it, and nothing has changed. A key of another circuit is not
    // for this client area (MainWindow::startExercise makes one on its circuit): false, and
    // nothing has changed.
    bool startExercise(const ExerciseKey& key);
    // A choice of the mode switch; a new mode starts a new exercise.
    bool chooseMode(ExerciseMode mode);
    // Whether the student's work on the exercise may be thrown away: true when there is none,
    // else the student's answer to the question.
    bool mayDiscardWork();
    // Whether the introduction still covers the exercise, and its going as a double-click does.
    bool introductionShown() const;
    void revealExercise();
    // The introduction over the exercise again, as a view of it only: nothing of the exercise
    // changes, and its going gives the keyboard back to the control that had it.
    void showIntroduction();
    // The self-check mode's panel, which a main window keeps beside the client area: its
    // buttons drive the exercise, and the exercise's feedback and worked solution go to it.
    void attachPracticePanel(PracticePanel* panel);
    // The answer field of a result label, once the self-check mode has opened one. For tests.
    AnswerField* answerField(ControlId resultLabel) const
    {
        return m_surface.answerField(resultLabel);
    }
    // The choice over a source, once a step of the self-check mode has opened one. For tests.
    SourceChoice* sourceChoice(int source) const { return m_surface.sourceChoice(source); }

signals:
    // Another exercise is on the window: after the load, "Wiederholen", a code or a change of
    // mode, whichever of the window's events started it.
    void exerciseChanged();
    // The exercise now shows this mode, in the client area and through the panel.
    void modeChanged(ExerciseMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    QWidget* createControl(const ControlRow& row, Captioned*& captioned);
    void placeControls();
    void stepButtonClicked(int index);
    void noteExercise();
    // The keyboard's focus where a new exercise or the revealed one starts: on the introduction
    // while it is shown, else on the enabled step button.
    void focusStart();
    // The same, when the control that had the focus has gone or gone grey.
    void keepFocus();

    std::array<QWidget*, kControlCount> m_controls {};
    std::array<Captioned*, kControlCount> m_captions {};
    IntroductionPanel* m_panel = nullptr;
    // Where the keyboard was when the introduction was shown again, and the white that lies over
    // the exercise beside it then: labels and answer fields reach out of the panel's place.
    QPointer<QWidget> m_focusBeforeIntroduction;
    QWidget* m_cover = nullptr;
    LayoutScale m_layout;
    QtFormSurface m_surface;
    Exercise m_exercise;
    std::optional<ExerciseKey> m_noticedKey;
};
