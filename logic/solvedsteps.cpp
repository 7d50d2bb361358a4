#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <array>
#include <string>

// The steps of every circuit but the first: each row is the solver's, with the acting source
// alone and every idle one replaced as it should be, and the total is the sum of the rows.

namespace {

// How an idle source is replaced, and the acting source as the instruction names it, by source.
constexpr std::array<TextId, kSourceCount> kReplacedSources { TextId::InstructionOpenCurrentSource,
    TextId::InstructionShortVoltageSource1, TextId::InstructionShortVoltageSource2 };
constexpr std::array<TextId, kSourceCount> kActingSources { TextId::InstructionByCurrentSource,
    TextId::InstructionByVoltageSource1, TextId::InstructionByVoltageSource2 };

} // namespace

std::optional<int> Exercise::actingSource(int row) const
{
    const std::vector<int> steps = stepSources(circuit());
    if (row < 0 || row >= static_cast<int>(steps.size()))
        return std::nullopt;
    return steps[static_cast<std::size_t>(row)];
}

void Exercise::computeSolvedRow(int row)
{
    const auto r = static_cast<std::size_t>(row);
    AskedCurrents& currents = m_solvedRows[r];
    currents = {};
    if (row == kTotalRow) {
        for (std::size_t step = 0; step < kTotalRow; ++step) {
            for (std::size_t c = 0; c < currents.size(); ++c)
                currents[c] += m_solvedRows[step][c];
        }
    } else if (const auto acting = actingSource(row)) {
        CircuitInput input { .resistances = m_values.R, .states = stepStates(*acting) };
        std::ranges::copy(m_values.E, input.sources.begin());
        if (const auto solved = solveCircuit(circuit(), input))
            currents = *solved;
    }
    m_values.I1[r] = currents[0];
    m_values.I2[r] = currents[1];
    m_values.I3[r] = static_cast<float>(currents[2]);
}

void Exercise::showSolvedRow(int row)
{
    if (row != kTotalRow && !actingSource(row))
        return;
    const AskedCurrents& currents = m_solvedRows[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < kCurrentColumns.size(); ++c)
        m_surface.SetCaption({ kCurrentColumns[c], row }, fixed2(currents[c]));
}

std::string Exercise::solvedInstruction(int row) const
{
    const Language language = m_locale.language;
    const auto text = [language](TextId id) { return std::string(textFor(id, language)); };
    const std::vector<int> steps = stepSources(circuit());
    if (row == kTotalRow)
        return fillIn(text(TextId::InstructionSourcesTotal),
            { { "Number", std::to_string(steps.size() + 1) } });
    const auto acting = actingSource(row);
    if (!acting)
        return {};

    std::vector<int> idle;
    std::ranges::copy_if(steps, std::back_inserter(idle), [&](int s) { return s != *acting; });
    std::string replacements;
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
