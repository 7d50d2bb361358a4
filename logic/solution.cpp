/*
 * Solves one exercise without a window and fills in its labels, table, instructions and worked
 * solutions. solveExercise settles the circuit number, sets the values from the key and labels the
 * components, then hands the partly filled solution to one of two row solvers, which complete it
 * in place. Circuit 1 works on the exercise values alone, while the other circuits also fill the
 * full-precision rows. The row list depends on the circuit number in the solution's key, so that
 * is set first.
 */
#include "logic/solution.h"

#include "logic/circuitreferences.h"
#include "logic/circuits.h"
#include "logic/circuitsteps.h"
#include "logic/circuitworking.h"
#include "logic/exerciserules.h"
#include "logic/practicewording.h"

namespace {

// The texts of a row of every circuit but the first.
void solveCircuitRows(ExerciseSolution& solution, const Locale& locale)
{
    const int number = solution.key.circuit;
    const Circuit& circuit = circuitOf(number);
    std::array<AskedCurrents, kStepCount>& rows = solution.rows;
    const std::vector<int> shown = solutionRows(solution);
    // All rows are computed before any text is made, because circuitWorkedRow is given the whole
    // rows array and not just its own row.
    for (const int row : shown)
        computeCircuitRow(circuit, row, solution.values, rows);
    for (const int row : shown) {
        const auto r = static_cast<std::size_t>(row);
        for (int column = 0; column < kCurrentCount; ++column)
            solution.table[r][static_cast<std::size_t>(column)]
                = circuitCellText(rows[r], column, locale);
        solution.instructions[r] = circuitInstruction(circuit, row, locale.language);
        solution.workedSolutions[r]
            = circuitWorkedRow(number, row, solution.values, rows, locale).text;
    }
}

// Circuit 1's rows by its own formulas, in the steps' order: the total adds up the rows before it.
void solveFirstCircuitRows(ExerciseSolution& solution, const Locale& locale)
{
    ExerciseValues& values = solution.values;
    for (int row = 0; row < kStepCount; ++row) {
        // computeRow adds the total onto its entries instead of assigning it, so a second pass
        // over the same values would double it.
        computeRow(row, values);
        for (int column = 0; column < kCurrentCount; ++column)
            solution.table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                = cellText(row, column, values, locale);
        solution.instructions[static_cast<std::size_t>(row)]
            = instructionText(row, locale.language);
    }
    // A loop of its own, so that every worked solution is written from values that already include
    // the total.
    for (int row = 0; row < kStepCount; ++row)
        solution.workedSolutions[static_cast<std::size_t>(row)]
            = workedSolution(row, values, locale);
}

} // namespace

ExerciseSolution solveExercise(const ExerciseKey& key, const Locale& locale)
{
    ExerciseSolution solution;
    solution.key = key;
    if (!isCircuitNumber(solution.key.circuit))
        solution.key.circuit = 1;
    solution.code = exerciseCode(key);
    const Circuit& circuit = circuitOf(solution.key.circuit);
    ExerciseValues& values = solution.values;
    setCircuitValues(circuit, key, values);
    for (std::size_t i = 0; i < values.R.size(); ++i) {
        // A component the circuit lacks is skipped, which leaves its label empty although values
        // has an entry at its index.
        if (hasResistor(circuit, static_cast<int>(i)))
            solution.resistances[i] = resistanceLabel(values.R[i], locale);
    }
    for (std::size_t i = 0; i < values.E.size(); ++i) {
        if (hasSource(circuit, static_cast<int>(i)))
            solution.sources[i] = sourceLabel(static_cast<int>(i), values.E[i], locale);
    }
    if (solution.key.circuit == 1)
        solveFirstCircuitRows(solution, locale);
    else
        solveCircuitRows(solution, locale);
    return solution;
}

std::array<FieldReferences, kCurrentCount> solutionReferences(
    const ExerciseSolution& solution, int row)
{
    // For circuit 1 the rows still hold their initial state, since its solver fills only the
    // values.
    return fieldReferencesForRow(solution.key.circuit, row, solution.values, solution.rows);
}

std::vector<int> solutionRows(const ExerciseSolution& solution)
{
    const int circuitNumber = isCircuitNumber(solution.key.circuit) ? solution.key.circuit : 1;
    std::vector<int> rows;
    const int steps = static_cast<int>(stepSources(circuitOf(circuitNumber)).size());
    // A circuit with two steps gives 0, 1, 3: the total keeps its fixed row, so an entry is an
    // index into the table and not a position in this list.
    for (int row = 0; row < steps; ++row)
        rows.push_back(row);
    rows.push_back(kTotalRow);
    return rows;
}
