#pragma once

#include "scene/controlid.h"
#include "scene/drawingmark.h"
#include "scene/language.h"

#include <cstddef>
#include <string>
#include <vector>

// The two ways to work an exercise: the program shows every step's currents, or the student
// types them and the program checks them.
enum class ExerciseMode { Demonstration, Practice };

// How a checked answer field is marked. Unreadable: the text is no number, so there is no
// verdict on it yet; Missing: nothing was typed (or, for a source, nothing chosen) at all.
enum class AnswerMark { None, Right, Wrong, Unreadable, Missing };
inline constexpr std::size_t kAnswerMarkCount = static_cast<std::size_t>(AnswerMark::Missing) + 1;

// The two buttons the self-check mode adds: "Prüfen" and "Lösung zeigen".
enum class PracticeButton { Check, Reveal };
inline constexpr std::size_t kPracticeButtonCount
    = static_cast<std::size_t>(PracticeButton::Reveal) + 1;

// The only way the logic changes the window. Texts are UTF-8; a carriage return (code 13) is the
// only line break. Every operation takes effect at once and cannot fail.
class FormSurface
{
public:
    virtual ~FormSurface() = default;

    virtual void SetCaption(ControlId id, const std::string& text) = 0;
    virtual void SetEnabled(ControlId id, bool enabled) = 0;
    virtual void SetVisible(ControlId id, bool visible) = 0;

    // The self-check mode's operations; a run in the demonstration mode never calls them.

    // Shows the window as the mode needs it: in Practice with the panel of feedback, worked
    // solution and the two buttons; the mode switch shows the mode as chosen.
    virtual void SetMode(ExerciseMode mode) = 0;
    // Opens an empty answer field in the rectangle of the result label resultLabel (cli1, cli2,
    // cli3), unmarked, under the given screen-reader name. The field hands every change of its
    // text to Exercise::Answer_Change.
    virtual void OpenAnswerField(ControlId resultLabel, const std::string& accessibleName) = 0;
    // Removes the field and its mark; the label shows its caption again.
    virtual void CloseAnswerField(ControlId resultLabel) = 0;
    virtual void SetAnswerMark(ControlId resultLabel, AnswerMark mark) = 0;
    // The feedback of the last check, or empty; to be announced to a screen reader when set.
    virtual void SetFeedback(const std::string& text) = 0;
    // The worked solution of the step just done, or empty.
    virtual void SetWorkedSolution(const std::string& text) = 0;
    // The hints taken in the open phase, one per paragraph, or empty.
    virtual void SetHints(const std::string& text) = 0;
    virtual void SetPracticeEnabled(PracticeButton button, bool enabled) = 0;
    // The parts of the drawing the last check's feedback speaks of, or none; comes before that
    // feedback, and only when the marks change.
    virtual void SetDrawingMarks(const std::vector<DrawingMark>& marks) = 0;

    // The replacement of the idle sources before a step's currents. A source (0 the current
    // source, 1 and 2 the voltage sources) becomes a control over its place in the drawing, the
    // rectangle of its cover Label2(source), that takes clicks under the given screen-reader
    // name, which tells its state, and hands a click, Space or Enter to Exercise::Source_Click.
    // The idle sources also take the keyboard's focus: in the Tab order they come in their
    // order, before the answer fields, and the first of them takes the focus when opened. The
    // acting source only takes clicks, which say that it acts. What a choice looks like is
    // drawn through SetVisible on the covers and the short-circuit lines.
    virtual void OpenSourceChoice(int source, const std::string& accessibleName, bool acting) = 0;
    virtual void SetSourceChoiceName(int source, const std::string& accessibleName) = 0;
    virtual void SetSourceMark(int source, AnswerMark mark) = 0;
    // Removes the control and its mark; the source's place is the drawing again.
    virtual void CloseSourceChoice(int source) = 0;
};
