/*
 * Solves one exercise by running the real logic over a recording surface and copying the captions
 * it leaves there. The order matters: the key starts the exercise, the steps are clicked from
 * first to last, and only then are the table and the values read. The worked solutions are made
 * last, from those final values.
 */
#include "worksheet/content/sheetexercise.h"

#include "logic/practicewording.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"

SheetExercise solvedExercise(const ExerciseKey& key, const Locale& locale)
{
    RecordingSurface surface(locale.language);
    ScriptedSource noDraws({});
    Exercise exercise(surface, noDraws, locale);
    exercise.StartExercise(key);

    SheetExercise sheet;
    sheet.key = key;
    sheet.code = exerciseCode(key);
    for (int i = 0; i < kResistorCount; ++i)
        sheet.resistances[static_cast<std::size_t>(i)] = surface.caption({ ControlName::clr, i });
    for (int i = 0; i < kSourceCount; ++i)
        sheet.sources[static_cast<std::size_t>(i)] = surface.caption({ ControlName::cle, i });
    // All steps write to the same text1 control, so each instruction has to be copied before the
    // next click replaces it.
    for (int step = 0; step < kStepCount; ++step) {
        exercise.Label1_Click(step);
        sheet.instructions[static_cast<std::size_t>(step)]
            = surface.caption({ ControlName::text1 });
    }
    for (int row = 0; row < kStepCount; ++row) {
        for (std::size_t column = 0; column < kCurrentColumns.size(); ++column)
            sheet.table[static_cast<std::size_t>(row)][column]
                = surface.caption({ kCurrentColumns[column], row });
    }
    sheet.values = exercise.values();
    for (std::size_t step = 0; step < sheet.workedSolutions.size(); ++step)
        sheet.workedSolutions[step] = workedSolution(static_cast<int>(step), sheet.values, locale);
    return sheet;
}
