#include "controlstate.h"
#include "exercise.h"
#include "formsurface.h"
#include "practicewording.h"
#include "texts.h"

#include <algorithm>
#include <cassert>

// The self-check mode: a step opens its row's answer fields instead of filling them, "Prüfen"
// judges what was typed, and the next step waits until the row is right or shown.

namespace {

constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

AnswerMark markFor(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Correct:
        return AnswerMark::Right;
    case AnswerKind::Empty:
    case AnswerKind::NotANumber:
        return AnswerMark::Unreadable;
    default:
        return AnswerMark::Wrong;
    }
}

} // namespace

void Exercise::openRow(int row)
{
    computeRow(row);
    m_openRow = OpenRow { .row = row };
    m_surface.SetFeedback("");
    m_surface.SetWorkedSolution("");
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        m_surface.OpenAnswerField({ kColumns[c], row }, answerFieldName(static_cast<int>(c), row));
    showInstruction(row);
    m_surface.SetPracticeEnabled(PracticeButton::Check, true);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, true);
}

void Exercise::closeRow(const std::string& feedback)
{
    assert(m_openRow);
    const int row = m_openRow->row;
    m_openRow.reset();
    for (const ControlName column : kColumns)
        m_surface.CloseAnswerField({ column, row });
    showRow(row);
    m_surface.SetFeedback(feedback);
    m_surface.SetWorkedSolution(workedSolution(row, m_values, m_decimalSeparator));
    m_surface.SetPracticeEnabled(PracticeButton::Check, false);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, false);
    m_surface.SetEnabled({ ControlName::Label1, row + 1 }, true);
}

void Exercise::clearPracticePanel()
{
    m_surface.SetFeedback("");
    m_surface.SetWorkedSolution("");
}

std::vector<std::pair<ControlId, AnswerKind>> Exercise::answerVerdicts() const
{
    std::vector<std::pair<ControlId, AnswerKind>> verdicts;
    if (!m_openRow)
        return verdicts;
    const int row = m_openRow->row;
    const auto references = referencesForRow(row, m_values);
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        verdicts.emplace_back(ControlId { kColumns[c], row },
            diagnose(parseAnswer(m_openRow->answers[c]), references[c]));
    return verdicts;
}

void Exercise::Answer_Change(ControlId field, const std::string& text)
{
    if (!m_openRow || field.index != m_openRow->row)
        return;
    const auto column = std::find(kColumns.begin(), kColumns.end(), field.name);
    if (column == kColumns.end())
        return;
    const auto c = static_cast<std::size_t>(column - kColumns.begin());
    m_openRow->answers[c] = text;
    // A changed answer is not the one that was judged.
    if (m_openRow->marks[c] != AnswerMark::None) {
        m_openRow->marks[c] = AnswerMark::None;
        m_surface.SetAnswerMark(field, AnswerMark::None);
    }
}

void Exercise::Check_Click()
{
    if (!m_openRow)
        return;
    const auto verdicts = answerVerdicts();
    std::array<FieldVerdict, 3> fields {};
    std::array<double, 3> numbers {};
    bool allRight = true;
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const ParsedAnswer parsed = parseAnswer(m_openRow->answers[c]);
        const AnswerKind kind = verdicts[c].second;
        fields[c] = { kind, parsed.problem };
        numbers[c] = parsed.value;
        allRight = allRight && kind == AnswerKind::Correct;
        m_openRow->marks[c] = markFor(kind);
        m_surface.SetAnswerMark(verdicts[c].first, m_openRow->marks[c]);
    }
    const std::string feedback = feedbackText(fields, numbers);
    if (allRight)
        closeRow(feedback);
    else
        m_surface.SetFeedback(feedback);
}

void Exercise::Reveal_Click()
{
    if (m_openRow)
        closeRow(std::string(textFor(TextId::Revealed)));
}

void Exercise::Mode_Click(ExerciseMode mode)
{
    if (mode == m_mode)
        return;
    if (m_mode == ExerciseMode::Practice)
        leaveOpenRow();
    m_mode = mode;
    m_surface.SetMode(mode);
    startOver();
}

void Exercise::leaveOpenRow()
{
    if (m_openRow) {
        for (const ControlName column : kColumns)
            m_surface.CloseAnswerField({ column, m_openRow->row });
        m_openRow.reset();
    }
    clearPracticePanel();
    m_surface.SetPracticeEnabled(PracticeButton::Check, false);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, false);
}

// As "Wiederholen" does, from whatever state the steps were in: only "Schritt 1" enabled, no
// source covered, the instruction empty, a new exercise.
void Exercise::resetSteps()
{
    for (int button = 1; button < kStepButtonCount; ++button)
        m_surface.SetEnabled({ ControlName::Label1, button }, false);
    m_surface.SetCaption({ ControlName::text1 }, "");
    m_surface.SetEnabled({ ControlName::Label1, 0 }, true);
    for (int cover = 0; cover < 3; ++cover)
        m_surface.SetVisible({ ControlName::Label2, cover }, false);
}

void Exercise::startOver()
{
    resetSteps();
    NewExercise();
}
