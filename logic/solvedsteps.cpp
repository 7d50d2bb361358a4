/*
 * Computes and shows the rows of the circuits that have no formulas of their own, keeping the
 * results in m_solvedRows; a row must be computed before it is shown.
 */
#include "logic/circuitsteps.h"
#include "logic/exercise.h"
#include "logic/formsurface.h"

// The steps of every circuit but the first, by the rules of circuitsteps.h.

std::optional<int> Exercise::actingSource(int row) const
{
    return actingSourceOf(circuit(), row);
}

void Exercise::computeSolvedRow(int row)
{
    computeCircuitRow(circuit(), row, m_values, m_solvedRows);
}

void Exercise::showSolvedRow(int row)
{
    // A step without an acting source leaves its cells untouched; the total is exempt because it
    // belongs to no single source.
    if (row != kTotalRow && !actingSource(row))
        return;
    const AskedCurrents& currents = m_solvedRows[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < kCurrentColumns.size(); ++c)
        m_surface.SetCaption(
            { kCurrentColumns[c], row }, circuitCellText(currents, static_cast<int>(c), m_locale));
}

std::string Exercise::solvedInstruction(int row) const
{
    return circuitInstruction(circuit(), row, m_locale.language);
}
