#pragma once

#include "logic/exercise.h"
#include "logic/exercisecode.h"

#include <array>
#include <string>

// One exercise as a sheet shows it: every text exactly as the window would show it after the
// four steps, taken from the logic itself run over a recording surface.
struct SheetExercise
{
    ExerciseKey key;
    std::string code;
    std::array<std::string, 5> resistances; // "2,2 kOhm", R(0) .. R(4)
    std::array<std::string, 3> sources; // "12 mA", "10 V", "5 V"
    std::array<std::array<std::string, 3>, 4> table; // rows 1, 2, 3, total; columns I1, I2, I3
    std::array<std::string, 4> instructions; // the red text of each step, lines split by '\r'
    // The worked solution of each step as the self-check mode shows it, lines split by '\r'.
    std::array<std::string, 4> workedSolutions;
    ExerciseValues values; // after the total
};

SheetExercise solvedExercise(const ExerciseKey& key, const Locale& locale);
