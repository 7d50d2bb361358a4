#pragma once

#include "logic/formsurface.h"
#include "scene/controlstate.h"

#include <array>
#include <string>
#include <vector>

// A FormSurface without a window: keeps every call in order and the current state of every
// control, so that the logic can be run and checked headless.
class RecordingSurface : public FormSurface
{
public:
    struct Call
    {
        enum class Kind {
            Caption,
            Enabled,
            Visible,
            Mode,
            OpenAnswerField,
            CloseAnswerField,
            AnswerMark,
            Feedback,
            WorkedSolution,
            Hints,
            PracticeEnabled,
            DrawingMarks,
            OpenSourceChoice,
            SourceChoiceName,
            SourceMark,
            CloseSourceChoice,
        };
        Kind kind;
        ControlId id {}; // for the calls on a control
        std::string
            text {}; // for Caption, OpenAnswerField (the name), Feedback, WorkedSolution, Hints
        bool flag = false; // for Enabled, Visible and PracticeEnabled
        ::AnswerMark mark = ::AnswerMark::None;
        PracticeButton button = PracticeButton::Check;
        ExerciseMode mode = ExerciseMode::Demonstration;
        int source = 0; // for the source choice's calls
        std::vector<DrawingMark> marks {};

        friend bool operator==(const Call&, const Call&) = default;
    };

    // The controls as a window in that language starts them.
    explicit RecordingSurface(Language language = kDefaultLanguage);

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

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    const ControlState& state(ControlId id) const;
    const std::string& caption(ControlId id) const { return state(id).caption; }
    bool isEnabled(ControlId id) const { return state(id).enabled; }
    bool isVisible(ControlId id) const { return state(id).visible; }

    // What the self-check mode shows; the answer fields by the slot of their result label.
    ExerciseMode mode() const { return m_mode; }
    bool isAnswerFieldOpen(ControlId id) const;
    AnswerMark answerMark(ControlId id) const;
    const std::string& answerFieldName(ControlId id) const;
    const std::string& feedback() const { return m_feedback; }
    const std::string& workedSolution() const { return m_workedSolution; }
    const std::string& hints() const { return m_hints; }
    const std::vector<DrawingMark>& drawingMarks() const { return m_drawingMarks; }
    bool isPracticeEnabled(PracticeButton button) const
    {
        return m_practiceEnabled[static_cast<std::size_t>(button)];
    }

    // A source's control in the replacement phase: whether it is open, for the acting source,
    // its screen-reader name and its mark.
    struct SourceChoice
    {
        bool open = false;
        bool acting = false;
        std::string name;
        AnswerMark mark = AnswerMark::None;
    };
    const SourceChoice& sourceChoice(int source) const
    {
        return m_sourceChoices[static_cast<std::size_t>(source)];
    }

private:
    struct AnswerField
    {
        bool open = false;
        std::string name;
        AnswerMark mark = AnswerMark::None;
    };

    ControlState& stateFor(ControlId id);
    AnswerField& fieldFor(ControlId id);
    const AnswerField& field(ControlId id) const;

    std::vector<Call> m_calls;
    std::array<ControlState, kControlCount> m_states;
    ExerciseMode m_mode = ExerciseMode::Demonstration;
    std::array<AnswerField, kControlCount> m_fields;
    std::string m_feedback;
    std::string m_workedSolution;
    std::string m_hints;
    std::vector<DrawingMark> m_drawingMarks;
    std::array<bool, kPracticeButtonCount> m_practiceEnabled {}; // both start disabled
    std::array<SourceChoice, kSourceCount> m_sourceChoices {};
};

// One call as a line of the replay transcript, for example  SetCaption clr(2) "2,2 kOhm"  with
// backslash, double quote and carriage return escaped as \\, \" and \r. The self-check mode's
// calls read  SetMode practice,  OpenAnswerField cli2(0) "I2 in Schritt 1, in Milliampere",
// CloseAnswerField cli2(0),  SetAnswerMark cli2(0) wrong,  SetFeedback "...",
// SetWorkedSolution "...",  SetHints "...",  SetPracticeEnabled check true,  OpenSourceChoice
// source(1) "Spannungsquelle 1: nicht ersetzt" idle,  SetSourceChoiceName source(1) "...",
// SetSourceMark source(1) wrong,  CloseSourceChoice source(1),  SetDrawingMarks arrow(1)
// asked, arrow(2), resistor(2), source(0)  (SetDrawingMarks none  for no mark).
std::string transcriptLine(const RecordingSurface::Call& call);
