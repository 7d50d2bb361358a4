#pragma once

#include "logic/formsurface.h"
#include "logic/replacement.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class AnswerField;
class Captioned;
class LayoutScale;
class PracticePanel;
class QWidget;
class SourceChoice;

// The logic's FormSurface over the real controls of Form1, addressed by their ControlId: every
// control by its widget, the labels and step buttons also by their caption. The self-check mode's
// answer fields and the sources' choices are made here, in the client area, the first time a row
// or a replacement opens; its panel is the one a main window attaches beside the client area, and
// without one the panel's calls do nothing.
class QtFormSurface : public FormSurface
{
public:
    // What the view hands on: a changed answer, Enter in a field, a click on a source, and the
    // mode it now shows, for the mode switch and the panel outside the client area.
    struct Events
    {
        std::function<void(ControlId, const QString&)> answerChanged;
        std::function<void()> answerEntered;
        std::function<void(int)> sourceClicked;
        std::function<void(ExerciseMode)> modeShown;
    };

    QtFormSurface(const std::array<QWidget*, kControlCount>& controls,
        const std::array<Captioned*, kControlCount>& captions, QWidget& client,
        const LayoutScale& layout, Language language, Events events);

    void attachPanel(PracticePanel* panel) { m_panel = panel; }
    // A control the window's circuit lacks: it stays hidden whatever the exercise shows.
    void setAbsent(ControlId id, bool absent);
    // Places the open answer fields in their cells at the client area's zoom.
    void placeAnswerFields();
    // The answer field of a result label, if one was ever opened.
    AnswerField* answerField(ControlId resultLabel) const;
    // Places the open sources' choices over the sources at the client area's zoom.
    void placeSourceChoices();
    // The choice over a source, if one was ever opened.
    SourceChoice* sourceChoice(int source) const;
    // The parts of the drawing the last check marked, for the client area's paint.
    const std::vector<DrawingMark>& drawingMarks() const { return m_drawingMarks; }

    void SetCaption(ControlId id, const std::string& text) override;
    void SetEnabled(ControlId id, bool enabled) override;
    void SetVisible(ControlId id, bool visible) override;
    void SetMode(ExerciseMode mode) override;
    void OpenAnswerField(ControlId resultLabel, const std::string& accessibleName) override;
    void CloseAnswerField(ControlId resultLabel) override;
    void SetAnswerMark(ControlId resultLabel, AnswerMark mark) override;
    void SetFeedback(const std::string& text) override;
    void SetWorkedSolution(const std::string& text) override;
    void SetHints(const std::string& text) override;
    void SetPracticeEnabled(PracticeButton button, bool enabled) override;
    void SetDrawingMarks(const std::vector<DrawingMark>& marks) override;
    void OpenSourceChoice(int source, const std::string& accessibleName, bool acting) override;
    void SetSourceChoiceName(int source, const std::string& accessibleName) override;
    void SetSourceMark(int source, AnswerMark mark) override;
    void CloseSourceChoice(int source) override;

private:
    QWidget* control(ControlId id) const;
    AnswerField* fieldFor(ControlId resultLabel);
    void place(AnswerField& field) const;
    void chainTabOrder(int row) const;
    SourceChoice* choiceFor(int source);
    void place(SourceChoice& choice) const;
    void chainSourceOrder() const;
    // What follows the row's fields or the idle sources in the Tab order.
    void chainAfter(std::vector<QWidget*> chain) const;

    const std::array<QWidget*, kControlCount>& m_controls;
    const std::array<Captioned*, kControlCount>& m_captions;
    std::array<bool, kControlCount> m_absent {};
    QWidget& m_client;
    const LayoutScale& m_layout;
    Language m_language;
    Events m_events;
    std::array<AnswerField*, kControlCount> m_fields {};
    std::array<SourceChoice*, kSourceCount> m_choices {};
    PracticePanel* m_panel = nullptr;
    std::vector<DrawingMark> m_drawingMarks;
};
