/*
 * Drives a self-check step through two phases, each held in its own optional: m_replacement while
 * idle sources are being replaced, then m_openRow while the row's fields take answers.
 * openReplacement starts the first phase, closeReplacement trades it for the second, and closeRow
 * ends that one and enables the next step button. Check and Reveal act on whichever phase is open
 * and look at m_replacement first. Choices, answers and marks live in the phase's state beside
 * what the surface shows, so resetting the optional drops them together.
 */
#include "logic/circuitreferences.h"
#include "logic/circuitworking.h"
#include "logic/drawingmarks.h"
#include "logic/exercise.h"
#include "logic/exerciserules.h"
#include "logic/formsurface.h"
#include "logic/practicewording.h"
#include "logic/sessionrecord.h"
#include "scene/controlstate.h"
#include "scene/texts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <vector>

// The self-check mode: a step opens its row's answer fields instead of filling them, "Prüfen"
// judges what was typed, and the next step waits until the row is right or shown.

namespace {

// Check_Click closes a row by isRightKind, not by this mark, so a new kind that counts as right
// has to be added to both. Without a case here it falls to the default and is marked wrong.
AnswerMark markFor(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Correct:
    case AnswerKind::RoundedSum:
        return AnswerMark::Right;
    case AnswerKind::Empty:
        return AnswerMark::Missing;
    case AnswerKind::NotANumber:
        return AnswerMark::Unreadable;
    default:
        return AnswerMark::Wrong;
    }
}

// Opened and Shorted both end in the default: the mark only says wrong, and which mistake it was
// reaches the student through replacementFeedback.
AnswerMark markFor(ReplacementKind kind)
{
    switch (kind) {
    case ReplacementKind::Correct:
        return AnswerMark::Right;
    case ReplacementKind::Empty:
        return AnswerMark::Missing;
    default:
        return AnswerMark::Wrong;
    }
}

constexpr std::array<TextId, kSourceCount> kChooseInstructions { TextId::ChooseStep1,
    TextId::ChooseStep2, TextId::ChooseStep3 };

// A row by the name of the step button that opens it.
constexpr std::array<TextId, kStepCount> kRowNames { TextId::Schritt1, TextId::Schritt2,
    TextId::Schritt3, TextId::Gesamt };

// The acting source as the instruction of the replacement names it, by source.
constexpr std::array<TextId, kSourceCount> kChooseActing { TextId::ChooseActingCurrentSource,
    TextId::ChooseActingVoltageSource1, TextId::ChooseActingVoltageSource2 };

} // namespace

// Circuit 1's steps keep their own texts; elsewhere a step's number need not be its source's.
std::string Exercise::chooseInstruction(int step) const
{
    const Language language = m_locale.language;
    if (isFirstCircuit())
        return std::string(textFor(kChooseInstructions[std::size_t(step)], language));
    // Steps and sources both count from 0. The text shows step 1 as "2", while acting indexes
    // kChooseActing and so must stay below kSourceCount; without an acting source the step's own
    // number stands in.
    const int acting = actingSource(step).value_or(step);
    return fillIn(textFor(TextId::ChooseSourceStep, language),
        { { "Number", std::to_string(step + 1) },
            { "Acting", std::string(textFor(kChooseActing[std::size_t(acting)], language)) } });
}

// answerVerdicts and Check_Click each ask for these anew, so changing m_values or m_solvedRows
// while a row is open would move the targets for answers already typed.
std::array<FieldReferences, kCurrentCount> Exercise::rowReferences(int row) const
{
    return fieldReferencesForRow(m_circuitNumber, row, m_values, m_solvedRows);
}

std::string Exercise::rowWorkedSolution(int row) const
{
    if (isFirstCircuit())
        return workedSolution(row, m_values, m_locale);
    return circuitWorkedRow(m_circuitNumber, row, m_values, m_solvedRows, m_locale).text;
}

// Opens a row without a replacement phase. showFinishedRow comes last, so the feedback panel ends
// up with this row's instruction above the previous row's result.
void Exercise::openRow(int row)
{
    solveRow(row);
    openAnswerFields(row);
    showFinishedRow(instruction(row));
}

void Exercise::openAnswerFields(int row)
{
    clearHints();
    // A fresh OpenRow replaces the old one whole, so no answer, mark or diagnosis carries over
    // from an earlier row.
    m_openRow = OpenRow { .row = row };
    for (std::size_t c = 0; c < kCurrentColumns.size(); ++c)
        m_surface.OpenAnswerField({ kCurrentColumns[c], row },
            answerFieldName(static_cast<int>(c), row, m_locale.language));
    showInstruction(row);
    m_surface.SetPracticeEnabled(PracticeButton::Check, true);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, true);
}

// A step of the self-check mode starts with every source in the drawing; the student replaces
// the idle ones before the row's fields open.
void Exercise::openReplacement(int step)
{
    clearHints();
    // The row is solved at the start of the replacement phase because closeReplacement goes on to
    // openAnswerFields without solving it.
    solveRow(step);
    const int actingOne = actingSource(step).value_or(step);
    m_replacement = ReplacementPhase { .step = step, .acting = actingOne };
    // The acting source is opened too, flagged as acting, and Source_Click answers a click on it
    // with a message instead of a new choice.
    for (const int source : stepSources(circuit())) {
        const bool acting = source == actingOne;
        m_surface.OpenSourceChoice(
            source, sourceChoiceName(source, acting, Replacement::None, m_locale.language), acting);
    }
    const std::string choose = chooseInstruction(step);
    m_surface.SetCaption({ ControlName::text1 }, choose);
    m_surface.SetPracticeEnabled(PracticeButton::Check, true);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, true);
    showFinishedRow(choose);
}

// The replacement is right or shown: the drawing becomes the demonstration's for the step, and
// the row's fields open.
void Exercise::closeReplacement(const std::string& feedback)
{
    // Callers must hold an open replacement phase. Step and acting source are copied out first,
    // since the reset destroys them. The reset has to happen before the fields are in use:
    // Check_Click would otherwise go on judging the sources instead of the answers.
    assert(m_replacement);
    const int step = m_replacement->step;
    const int acting = m_replacement->acting;
    m_replacement.reset();
    const std::vector<int> sources = stepSources(circuit());
    for (const int source : sources)
        m_surface.CloseSourceChoice(source);
    // Draws the right replacement whatever the student chose, because after a reveal the choices
    // may be wrong or still None. The acting source gets None and so stays uncovered.
    for (const int source : sources)
        showReplacement(source, source == acting ? Replacement::None : rightReplacement(source));
    openAnswerFields(step);
    // Set after the fields are open, so the verdict on the replacement is what the panel shows.
    // The previous row's worked solution, put up by showFinishedRow when the step began, goes now.
    m_surface.SetFeedback(feedback);
    clearWorkedSolution();
}

void Exercise::showReplacement(int source, Replacement choice)
{
    m_surface.SetVisible({ ControlName::Label2, source }, choice != Replacement::None);
    // The current source has no line in the demonstration: shorted, it gets its own. A voltage
    // source's line is always there, over its cover; opened, the branch shows interrupted.
    if (source == 0)
        m_surface.SetVisible({ ControlName::Line2 }, choice == Replacement::Short);
    else
        m_surface.SetVisible({ ControlName::Line1, source - 1 }, choice != Replacement::Open);
}

void Exercise::showNames(bool visible)
{
    for (const ControlName group : { ControlName::clrName, ControlName::cleName }) {
        for (int i = 0; i < membersOf(group); ++i)
            m_surface.SetVisible({ group, i }, visible);
    }
}

bool Exercise::holdsWork() const
{
    // Once the total is finished, nothing is left open that could be lost, so a completed exercise
    // does not count as work.
    if (m_mode != ExerciseMode::Practice || m_finishedRows == kStepCount)
        return false;
    // A row's fields open only once its replacement is done: that is work even with nothing typed.
    if (m_finishedRows > 0 || m_openRow)
        return true;
    if (!m_replacement)
        return false;
    // Marks count as well as choices: a check with a source left at None marks it Missing although
    // its choice is still None.
    for (std::size_t s = 0; s < m_replacement->choices.size(); ++s) {
        if (m_replacement->choices[s] != Replacement::None
            || m_replacement->marks[s] != AnswerMark::None)
            return true;
    }
    return false;
}

std::optional<int> Exercise::replacementStep() const
{
    if (!m_replacement)
        return std::nullopt;
    return m_replacement->step;
}

// Judges the current choices, not the marks, so it can be asked before any check. The acting
// source is left out, and the result is empty outside the replacement phase.
std::vector<std::pair<int, ReplacementKind>> Exercise::replacementVerdicts() const
{
    std::vector<std::pair<int, ReplacementKind>> verdicts;
    if (!m_replacement)
        return verdicts;
    for (const int source : stepSources(circuit())) {
        if (source != m_replacement->acting)
            verdicts.emplace_back(
                source, judgeReplacement(source, m_replacement->choices[std::size_t(source)]));
    }
    return verdicts;
}

void Exercise::Source_Click(int source)
{
    // The range is tested before source is used as an index, and hasSource turns away a source
    // that this circuit does not have.
    if (!m_replacement || source < 0 || source >= kSourceCount || !hasSource(circuit(), source))
        return;
    if (source == m_replacement->acting) {
        m_surface.SetFeedback(fillIn(textFor(TextId::SourceActs, m_locale.language),
            { { "Source", std::string(sourceName(source, m_locale.language)) } }));
        return;
    }
    // Goes through Replace_Change so that a click and a directly set choice update state, drawing,
    // name and mark in the same way. Repeated clicks run None, Short, Open, None.
    Replace_Change(source, nextReplacement(m_replacement->choices[std::size_t(source)]));
}

void Exercise::Replace_Change(int source, Replacement choice)
{
    // The acting source is refused here too, so its entry in choices stays None.
    if (!m_replacement || source < 0 || source >= kSourceCount || !hasSource(circuit(), source)
        || source == m_replacement->acting)
        return;
    const auto s = static_cast<std::size_t>(source);
    m_replacement->choices[s] = choice;
    showReplacement(source, choice);
    m_surface.SetSourceChoiceName(
        source, sourceChoiceName(source, false, choice, m_locale.language));
    // A changed choice is not the one that was judged.
    if (m_replacement->marks[s] != AnswerMark::None) {
        m_replacement->marks[s] = AnswerMark::None;
        m_surface.SetSourceMark(source, AnswerMark::None);
    }
}

void Exercise::checkReplacement()
{
    // Taken as a copy, because closeReplacement destroys the phase these verdicts were computed
    // from.
    const auto verdicts = replacementVerdicts();
    // Recording comes before the phase can close, since it still reads the step and the choices.
    // The choices are built in the order of the verdicts because replacementChecked pairs the two
    // lists by position.
    if (m_record) {
        std::vector<std::pair<int, Replacement>> choices;
        for (const auto& [source, kind] : verdicts)
            choices.emplace_back(source, m_replacement->choices[std::size_t(source)]);
        m_record->replacementChecked(m_replacement->step, choices, verdicts);
    }
    // Every source is marked, with no early exit at the first mistake. With no idle source to
    // judge, this stays true and the phase closes at once.
    bool allRight = true;
    for (const auto& [source, kind] : verdicts) {
        const auto s = static_cast<std::size_t>(source);
        m_replacement->marks[s] = markFor(kind);
        m_surface.SetSourceMark(source, m_replacement->marks[s]);
        allRight = allRight && kind == ReplacementKind::Correct;
    }
    if (allRight) {
        closeReplacement(std::string(textFor(TextId::ReplacementAllRight, m_locale.language)));
    } else {
        m_surface.SetFeedback(replacementFeedback(verdicts, m_locale.language));
        clearWorkedSolution();
    }
}

void Exercise::closeRow(const std::string& feedback)
{
    // Callers must hold an open row. It is reset before the fields close, so an Answer_Change
    // arriving while they do is ignored.
    assert(m_openRow);
    clearHints();
    const int row = m_openRow->row;
    m_openRow.reset();
    for (const ControlName column : kCurrentColumns)
        m_surface.CloseAnswerField({ column, row });
    showRow(row);
    // This is the last finished row plus one, not a count of rows done: with two sources it goes
    // from 2 straight to kTotalRow + 1.
    m_finishedRows = row + 1;
    // Kept because showFinishedRow repeats it under the next step's instruction.
    m_lastFeedback = feedback;
    showDrawingMarks({});
    m_surface.SetFeedback(feedback);
    m_surface.SetWorkedSolution(rowWorkedSolution(row));
    m_showsWorkedSolution = true;
    m_surface.SetPracticeEnabled(PracticeButton::Check, false);
    m_surface.SetPracticeEnabled(PracticeButton::Reveal, false);
    // A circuit with two sources has no third step: its second one leads to "Gesamt".
    int next = row + 1;
    // With two sources, finishing row 1 gives next = 2, which is not below the source count, so
    // the total follows; with three sources it stays 2. After the total itself, next is kTotalRow
    // + 1, the button behind it.
    if (next < kTotalRow && next >= static_cast<int>(stepSources(circuit()).size()))
        next = kTotalRow;
    m_surface.SetEnabled({ ControlName::Label1, next }, true);
}

void Exercise::showFinishedRow(std::string_view nextInstruction)
{
    // Before the first finished row there is no result to repeat, and the panel is left as it is.
    if (m_finishedRows == 0)
        return;
    const int row = m_finishedRows - 1;
    const std::string name = fillIn(textFor(TextId::FinishedRowName, m_locale.language),
        { { "Step", std::string(textFor(kRowNames[std::size_t(row)], m_locale.language)) } });
    m_surface.SetFeedback(std::string(nextInstruction) + '\r' + name + ' ' + m_lastFeedback);
    m_surface.SetWorkedSolution(name + '\r' + rowWorkedSolution(row));
    m_showsWorkedSolution = true;
}

void Exercise::clearPracticePanel()
{
    showDrawingMarks({});
    m_surface.SetFeedback("");
    m_surface.SetWorkedSolution("");
    m_showsWorkedSolution = false;
}

void Exercise::showDrawingMarks(const std::vector<DrawingMark>& marks)
{
    // Spares the surface a redraw when nothing changed. This holds only while m_drawingMarks
    // matches what was last sent, so marks must reach the surface through this method.
    if (marks == m_drawingMarks)
        return;
    m_drawingMarks = marks;
    m_surface.SetDrawingMarks(marks);
}

void Exercise::clearWorkedSolution()
{
    // The flag stands for what the panel shows. Code that sets a worked solution must set the flag
    // too, or this call would leave the old text standing.
    if (!m_showsWorkedSolution)
        return;
    m_surface.SetWorkedSolution("");
    m_showsWorkedSolution = false;
}

// Holds one entry per column in the order of kCurrentColumns, which lets Check_Click use the same
// index for answers, references and verdicts. Without an open row it is empty.
std::vector<std::pair<ControlId, AnswerKind>> Exercise::answerVerdicts() const
{
    std::vector<std::pair<ControlId, AnswerKind>> verdicts;
    if (!m_openRow)
        return verdicts;
    const int row = m_openRow->row;
    const auto references = rowReferences(row);
    for (std::size_t c = 0; c < kCurrentColumns.size(); ++c)
        verdicts.emplace_back(ControlId { kCurrentColumns[c], row },
            diagnose(parseAnswer(m_openRow->answers[c], m_locale.decimalSeparator), references[c]));
    return verdicts;
}

void Exercise::Answer_Change(ControlId field, const std::string& text)
{
    // The field's index is its row, so a change reported for a row that is not open is dropped.
    if (!m_openRow || field.index != m_openRow->row)
        return;
    const auto column = std::find(kCurrentColumns.begin(), kCurrentColumns.end(), field.name);
    if (column == kCurrentColumns.end())
        return;
    const auto c = static_cast<std::size_t>(column - kCurrentColumns.begin());
    // The text is kept as typed and parsed only when judged, so the record can show exactly what
    // was entered. It is not compared with the old text: entering the same answer again also takes
    // back its mark.
    m_openRow->answers[c] = text;
    // A changed answer is not the one that was judged.
    if (m_openRow->marks[c] != AnswerMark::None) {
        m_openRow->marks[c] = AnswerMark::None;
        // The stored diagnosis describes the judged text, so it goes together with the mark.
        m_openRow->checked[c].reset();
        m_surface.SetAnswerMark(field, AnswerMark::None);
    }
}

void Exercise::Check_Click()
{
    if (m_replacement) {
        checkReplacement();
        return;
    }
    if (!m_openRow)
        return;
    const auto verdicts = answerVerdicts();
    const auto references = rowReferences(m_openRow->row);
    // Recorded before closeRow can reset m_openRow, and with all fields, whether right, wrong or
    // empty.
    if (m_record) {
        std::vector<std::pair<std::string, AnswerKind>> typed;
        for (std::size_t c = 0; c < verdicts.size(); ++c)
            typed.emplace_back(m_openRow->answers[c], verdicts[c].second);
        m_record->answersChecked(m_openRow->row, typed);
    }
    std::array<FieldVerdict, kCurrentCount> fields {};
    std::array<double, kCurrentCount> numbers {};
    std::array<Diagnosis, kCurrentCount> diagnoses {};
    bool allRight = true;
    for (std::size_t c = 0; c < kCurrentColumns.size(); ++c) {
        // Parsed again because the verdicts carry only the kind, while the feedback also needs the
        // problem, the unit and the number.
        const ParsedAnswer parsed = parseAnswer(m_openRow->answers[c], m_locale.decimalSeparator);
        const AnswerKind kind = verdicts[c].second;
        const Diagnosis diagnosis = diagnoseInFull(parsed, references[c]);
        fields[c] = { kind, parsed.problem, parsed.unit, references[c].right, diagnosis.steps,
            diagnosis.wrongSources, countedInResistor(m_circuitNumber, diagnosis.wrongSources),
            static_cast<int>(stepSources(circuit()).size()), !isFirstCircuit() };
        numbers[c] = parsed.value;
        m_openRow->checked[c] = diagnosis;
        diagnoses[c] = diagnosis;
        allRight = allRight && isRightKind(kind);
        m_openRow->marks[c] = markFor(kind);
        m_surface.SetAnswerMark(verdicts[c].first, m_openRow->marks[c]);
    }
    // In a step the current source drives its current only where it acts.
    const int row = m_openRow->row;
    // The total counts all sources, so iq is the source's value there; in a step where a voltage
    // source acts it is 0.
    const bool iqActs = row == kTotalRow || actingSource(row) == kCurrentSource;
    const double iq = iqActs ? m_values.E[kCurrentSource] : 0.0;
    const std::string feedback = feedbackText(fields, numbers, m_locale, m_circuitNumber, iq);
    if (allRight) {
        closeRow(feedback);
    } else {
        // The total has no single acting source, so it passes none. closeRow clears these marks
        // once the row is right.
        showDrawingMarks(drawingMarks(
            m_circuitNumber, row == kTotalRow ? std::nullopt : actingSource(row), diagnoses));
        m_surface.SetFeedback(feedback);
        clearWorkedSolution();
    }
}

void Exercise::Reveal_Click()
{
    // Runs first, while m_replacement and m_openRow still tell which phase is being given away.
    // Revealing a replacement only opens the row's fields; a second reveal is needed to show the
    // row.
    recordPhase(false);
    if (m_replacement)
        closeReplacement(std::string(textFor(TextId::ReplacementRevealed, m_locale.language)));
    else if (m_openRow)
        closeRow(std::string(textFor(TextId::Revealed, m_locale.language)));
}

void Exercise::Mode_Click(ExerciseMode mode)
{
    // Choosing the current mode again must not throw away the exercise, which startOver would do.
    if (mode == m_mode)
        return;
    // Open phases are closed while m_mode still names the old mode, before startOver poses a new
    // exercise.
    if (m_mode == ExerciseMode::Practice)
        leaveOpenRow();
    m_mode = mode;
    m_surface.SetMode(mode);
    showNames(mode == ExerciseMode::Practice);
    startOver();
}

// Abandons the open phase without finishing it: m_finishedRows stays as it is and no solution is
// shown. It closes the current circuit's sources, so it has to run before the circuit changes.
void Exercise::leaveOpenRow()
{
    if (m_replacement) {
        for (const int source : stepSources(circuit())) {
            m_surface.CloseSourceChoice(source);
            showReplacement(source, Replacement::None);
        }
        m_replacement.reset();
    }
    if (m_openRow) {
        for (const ControlName column : kCurrentColumns)
            m_surface.CloseAnswerField({ column, m_openRow->row });
        m_openRow.reset();
    }
    clearHints();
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
    // Runs over every source number, not just this circuit's, so no cover is left from another
    // circuit.
    for (int cover = 0; cover < kSourceCount; ++cover)
        m_surface.SetVisible({ ControlName::Label2, cover }, false);
}

void Exercise::startOver()
{
    resetSteps();
    NewExercise();
}
