/*
 * Turns the superposition steps of a circuit into table rows and instructions. stepSources fixes
 * which source acts in which row, and both the numbers and the texts go by that order. The total
 * is the sum of the stored step rows, so these must be computed before it.
 */
#include "logic/circuitsteps.h"

#include "logic/exercise.h"
#include "logic/numberformat.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// How an idle source is replaced, and the acting source as the instruction names it, by source.
constexpr std::array<TextId, kSourceCount> kReplacedSources { TextId::InstructionOpenCurrentSource,
    TextId::InstructionShortVoltageSource1, TextId::InstructionShortVoltageSource2 };
constexpr std::array<TextId, kSourceCount> kActingSources { TextId::InstructionByCurrentSource,
    TextId::InstructionByVoltageSource1, TextId::InstructionByVoltageSource2 };

} // namespace

std::optional<int> actingSourceOf(const Circuit& circuit, int row)
{
    const std::vector<int> steps = stepSources(circuit);
    if (row < 0 || row >= static_cast<int>(steps.size()))
        return std::nullopt;
    // A row is a position in the list, not a source number: with steps {1, 2}, row 1 gives source
    // 2.
    return steps[static_cast<std::size_t>(row)];
}

void computeCircuitRow(const Circuit& circuit, int row, ExerciseValues& values,
    std::array<AskedCurrents, kStepCount>& rows)
{
    const auto r = static_cast<std::size_t>(row);
    AskedCurrents& currents = rows[r];
    // Zeros first: the total adds onto them, and a row without a source or without a solution
    // keeps them and so adds nothing to the total.
    currents = {};
    if (row == kTotalRow) {
        for (std::size_t step = 0; step < kTotalRow; ++step) {
            for (std::size_t c = 0; c < currents.size(); ++c)
                currents[c] += rows[step][c];
        }
    } else if (const auto acting = actingSourceOf(circuit, row)) {
        CircuitInput input { .resistances = values.R, .states = stepStates(*acting) };
        std::ranges::copy(values.E, input.sources.begin());
        if (const auto solved = solveCircuit(circuit, input))
            currents = *solved;
    }
    values.I1[r] = currents[0];
    values.I2[r] = currents[1];
    // The cast narrows I3 for values alone; rows keeps the double that the total adds.
    values.I3[r] = static_cast<float>(currents[2]);
}

std::string circuitCellText(const AskedCurrents& currents, int column, const Locale& locale)
{
    return FormatFixed2(currents[static_cast<std::size_t>(column)], locale.decimalSeparator);
}

std::string circuitInstruction(const Circuit& circuit, int row, Language language)
{
    const auto text = [language](TextId id) { return std::string(textFor(id, language)); };
    const std::vector<int> steps = stepSources(circuit);
    // The total is numbered after the circuit's own steps, not by its row: with two steps it is
    // number 3.
    if (row == kTotalRow)
        return fillIn(text(TextId::InstructionSourcesTotal),
            { { "Number", std::to_string(steps.size() + 1) } });
    const auto acting = actingSourceOf(circuit, row);
    if (!acting)
        return {};

    std::vector<int> idle;
    std::ranges::copy_if(steps, std::back_inserter(idle), [&](int s) { return s != *acting; });
    std::string replacements;
    // Two idle voltage sources share one text. The comparison depends on order, so stepSources has
    // to list the first voltage source before the second; other sets are joined piece by piece.
    if (idle == std::vector { kFirstVoltageSource, kSecondVoltageSource }) {
        replacements = text(TextId::InstructionShortVoltageSources);
    } else {
        for (const int source : idle) {
            if (!replacements.empty())
                replacements += text(TextId::InstructionReplacementsJoin);
            replacements += text(kReplacedSources[static_cast<std::size_t>(source)]);
        }
    }
    return fillIn(text(TextId::InstructionSourceStep),
        { { "Number", std::to_string(row + 1) }, { "Replacements", replacements },
            { "Source", text(kActingSources[static_cast<std::size_t>(*acting)]) } });
}
