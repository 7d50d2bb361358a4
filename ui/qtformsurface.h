#pragma once

#include "formsurface.h"

#include <array>

class QString;
class QWidget;

// The caption a label or step button shows; empty for other controls. For tests and tools.
QString captionOf(const QWidget* control);

// The logic's FormSurface over the real controls of Form1, addressed by their ControlId.
class QtFormSurface : public FormSurface
{
public:
    explicit QtFormSurface(const std::array<QWidget*, kControlCount>& controls);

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
};
