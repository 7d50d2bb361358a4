#pragma once

#include "logic/exercise.h"
#include "logic/exercisecode.h"
#include "scene/language.h"

#include <array>
#include <string>

// One exercise solved, as its sheets and its quiz show it: every text as the window shows it
// after the four steps, made by the window's own rules (exerciserules.h) without the window.
struct ExerciseSolution
{
    ExerciseKey key;
    std::string code;
    std::array<std::string, kResistorCount> resistances; // "2,2 kOhm", R(0) .. R(4)
    std::array<std::string, kSourceCount> sources; // "12 mA", "10 V", "5 V"
    // Rows 1, 2, 3, total; columns I1, I2, I3.
    std::array<std::array<std::string, kCurrentCount>, kStepCount> table;
    std::array<std::string, kStepCount> instructions; // each step's red text, lines split by '\r'
    // The worked solution of each step as the self-check mode shows it, lines split by '\r'.
    std::array<std::string, kStepCount> workedSolutions;
    ExerciseValues values; // after the total
};

ExerciseSolution solveExercise(const ExerciseKey& key, const Locale& locale);
