#pragma once

#include "formsurface.h"

#include <array>

class Captioned;
class QWidget;

// The logic's FormSurface over the real controls of Form1, addressed by their ControlId: every
// control by its widget, the labels and step buttons also by their caption.
class QtFormSurface : public FormSurface
{
public:
    QtFormSurface(const std::array<QWidget*, kControlCount>& controls,
        const std::array<Captioned*, kControlCount>& captions);

    void SetCaption(ControlId id, const std::string& text) override;
    void SetEnabled(ControlId id, bool enabled) override;
    void SetVisible(ControlId id, bool visible) override;
    // The self-check mode's controls do not exist yet in this window: these do nothing.
    void SetMode(ExerciseMode mode) override;
    void OpenAnswerField(ControlId resultLabel, const std::string& accessibleName) override;
    void CloseAnswerField(ControlId resultLabel) override;
    void SetAnswerMark(ControlId resultLabel, AnswerMark mark) override;
    void SetFeedback(const std::string& text) override;
    void SetWorkedSolution(const std::string& text) override;
    void SetPracticeEnabled(PracticeButton button, bool enabled) override;

private:
    QWidget* control(ControlId id) const;

    const std::array<QWidget*, kControlCount>& m_controls;
    const std::array<Captioned*, kControlCount>& m_captions;
};
