#include "logic/solution.h"

#include "logic/exerciserules.h"
#include "logic/practicewording.h"

ExerciseSolution solveExercise(const ExerciseKey& key, const Locale& locale)
{
    ExerciseSolution solution;
    solution.key = key;
    solution.code = exerciseCode(key);
    ExerciseValues& values = solution.values;
    setKeyValues(key, values);
    for (std::size_t i = 0; i < values.R.size(); ++i)
        solution.resistances[i] = resistanceLabel(values.R[i], locale);
    for (std::size_t i = 0; i < values.E.size(); ++i)
        solution.sources[i] = sourceLabel(static_cast<int>(i), values.E[i], locale);
    // In the steps' order: the total adds up the rows before it.
    for (int row = 0; row < kStepCount; ++row) {
        computeRow(row, values);
        for (int column = 0; column < kCurrentCount; ++column)
            solution.table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                = cellText(row, column, values, locale);
        solution.instructions[static_cast<std::size_t>(row)]
            = instructionText(row, locale.language);
    }
    for (int row = 0; row < kStepCount; ++row)
        solution.workedSolutions[static_cast<std::size_t>(row)]
            = workedSolution(row, values, locale);
    return solution;
}
