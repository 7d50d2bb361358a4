/*
 * Picks the next rung of help at each press and shows it below those already given. Hint_Click
 * asks one of two ladders, the one for replacing sources or the one for the open row, and hands
 * over to Reveal_Click when that ladder has nothing left. What has been given is remembered in
 * m_hints, so the same press moves on each time, and clearHints starts the ladder afresh.
 */
#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/exerciserules.h"
#include "logic/formsurface.h"
#include "logic/hintladder.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <string>
#include <vector>

// "Tipp": a ladder of help for the open phase of the self-check, from the rule to the numbers,
// that ends in the phase's solution. Each rung is worked out when it is asked for, so that a
// field the student has put right meanwhile is passed over.

namespace {

// Indexed by source number, so the order must stay current source, first voltage source, second
// voltage source.
constexpr std::array<TextId, kSourceCount> kSourceSymbols { TextId::NameCurrentSource,
    TextId::NameVoltageSource1, TextId::NameVoltageSource2 };

std::string fieldName(std::size_t column)
{
    return "I" + std::to_string(column + 1);
}

} // namespace

bool Exercise::offersHint() const
{
    return m_mode == ExerciseMode::Practice && (m_replacement || m_openRow);
}

// The press is counted before a rung is looked for, so a press that ends in the solution counts as
// well.
void Exercise::Hint_Click()
{
    if (!offersHint())
        return;
    ++m_hintsTaken;
    recordPhase(true);
    // The replacement phase goes first. Since offersHint() has held, m_openRow is set whenever the
    // other branch is taken, and nextRowHint relies on that when it dereferences it.
    const std::optional<std::string> rung = m_replacement ? nextReplacementHint() : nextRowHint();
    if (!rung) {
        Reveal_Click();
        return;
    }
    m_hints.rungs.push_back(*rung);
    std::string text;
    for (const std::string& shown : m_hints.rungs)
        text += (text.empty() ? "" : "\r") + shown;
    m_surface.SetHints(text);
}

// The state is reset even when no rung is shown, because a press can mark the ladder as opened
// without adding one.
void Exercise::clearHints()
{
    if (!m_hints.rungs.empty())
        m_surface.SetHints("");
    m_hints = {};
}

std::string Exercise::sourceHint(int source) const
{
    const Language language = m_locale.language;
    const TextId rule = source == kCurrentSource ? TextId::HintOpenSource : TextId::HintShortSource;
    return fillIn(textFor(rule, language),
        { { "Source", std::string(textFor(kSourceSymbols[std::size_t(source)], language)) } });
}

// Gives the rule first, then one wrong source per press. A source is named once, even if it stays
// wrong, so the ladder comes to an end.
std::optional<std::string> Exercise::nextReplacementHint()
{
    if (!m_hints.opened) {
        m_hints.opened = true;
        return std::string(textFor(TextId::HintReplacementRule, m_locale.language));
    }
    for (const auto& [source, kind] : replacementVerdicts()) {
        bool& named = m_hints.sources[std::size_t(source)];
        if (kind != ReplacementKind::Correct && !named) {
            named = true;
            return sourceHint(source);
        }
    }
    return std::nullopt;
}

// The rung on the mistake the last check named for the field, once per mistake.
std::optional<std::string> Exercise::mistakeHint(std::size_t column)
{
    // Only the latest kind is remembered per field: after a sign hint, a check that finds a wrong
    // unit gives a new rung, and a sign mistake after that is named again.
    const std::optional<Diagnosis>& checked = m_openRow->checked[column];
    if (!checked || m_hints.mistakes[column] == checked->kind)
        return std::nullopt;
    const Language language = m_locale.language;
    const std::string resistor = "R" + std::to_string(circuit().asked[column].resistor);
    const TextValues names { { "Field", fieldName(column) }, { "Resistor", resistor } };
    std::string text;
    switch (checked->kind) {
    case AnswerKind::Sign:
        // Circuit 1 counts every current into its middle node, the others along their arrows.
        text = fillIn(
            textFor(isFirstCircuit() ? TextId::HintSignIntoNode : TextId::HintSign, language),
            names);
        break;
    case AnswerKind::Unit:
        text = fillIn(textFor(TextId::HintUnit, language), names);
        break;
    case AnswerKind::UnitMicro:
        text = fillIn(textFor(TextId::HintUnitMicro, language), names);
        break;
    case AnswerKind::Divider:
        text = fillIn(textFor(TextId::HintDivider, language), names);
        break;
    // One sentence for each source that was replaced wrongly, in a single rung.
    case AnswerKind::Replacement:
        for (const int source : checked->wrongSources)
            text += (text.empty() ? "" : " ") + sourceHint(source);
        break;
    default:
        break;
    }
    // A kind without a text of its own is not noted as given; nextRowHint goes straight on to the
    // formula in the same press.
    if (text.empty())
        return std::nullopt;
    m_hints.mistakes[column] = checked->kind;
    return text;
}

// One partial current per step, in step order. The first circuit keeps its currents in m_values by
// column, the others in m_solvedRows.
std::vector<double> Exercise::partialsOf(std::size_t column) const
{
    std::vector<double> partials;
    const std::size_t steps = stepSources(circuit()).size();
    for (std::size_t s = 0; s < steps; ++s) {
        if (!isFirstCircuit())
            partials.push_back(m_solvedRows[s][column]);
        else if (column == 0)
            partials.push_back(m_values.I1[s]);
        else if (column == 1)
            partials.push_back(m_values.I2[s]);
        else
            partials.push_back(double(m_values.I3[s]));
    }
    return partials;
}

// Stays with the first wrong field until its rungs are used up. If only I2 is wrong, by its sign,
// the presses can give the opening rule, the sign hint, the symbols, the numbers and then the
// solution.
std::optional<std::string> Exercise::nextRowHint()
{
    const int row = m_openRow->row;
    const Language language = m_locale.language;
    if (!m_hints.opened) {
        m_hints.opened = true;
        if (row == kTotalRow)
            return std::string(textFor(TextId::HintTotalRule, language));
        // The acting source is dereferenced unchecked, so the total row has to be dealt with
        // before this. A step without a text falls through to the fields.
        const std::optional<TextId> path = stepPathText(m_circuitNumber, *actingSource(row));
        if (path)
            return std::string(textFor(*path, language));
    }
    const auto verdicts = answerVerdicts();
    for (std::size_t c = 0; c < verdicts.size(); ++c) {
        if (isRightKind(verdicts[c].second))
            continue;
        if (auto mistake = mistakeHint(c))
            return mistake;
        // Counts the formula rungs: 0 is none given, 1 the symbols, 2 nothing left for this field.
        int& formula = m_hints.formulas[c];
        if (formula == 2)
            continue;
        // A total has a single rung, the sum of its partials, so the counter jumps to 2.
        if (row == kTotalRow) {
            formula = 2;
            return totalSum(static_cast<int>(c), partialsOf(c), m_values, m_locale);
        }
        const FieldFormula written = fieldFormula(rowWorkedSolution(row), static_cast<int>(c));
        if (formula == 0) {
            // Without numbers the field is finished now. Otherwise the next press would return an
            // empty rung, which Hint_Click takes for the end of the ladder, and later fields would
            // be skipped.
            formula = written.numbers ? 1 : 2;
            return written.symbols;
        }
        formula = 2;
        return written.numbers;
    }
    return std::nullopt;
}
