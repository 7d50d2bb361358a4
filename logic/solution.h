#pragma once

#include "logic/diagnosis.h"
#include "logic/exercise.h"
#include "logic/exercisecode.h"
#include "scene/language.h"

#include <array>
#include <string>
#include <vector>

// One exercise solved, as its sheets and its quiz show it: every text as the window shows it
// after the steps, made by the window's own rules (exerciserules.h for circuit 1, circuitsteps.h
// for the others) without the window.
struct ExerciseSolution
{
    ExerciseKey key;
    std::string code;
    // "2,2 kOhm", R(0) .. R(4); empty for a resistor the circuit lacks.
    std::array<std::string, kResistorCount> resistances;
    // "12 mA", "10 V", "5 V"; empty for a source the circuit lacks.
    std::array<std::string, kSourceCount> sources;
    // Rows 1, 2, 3, total; columns I1, I2, I3. A row the circuit lacks stays empty.
    std::array<std::array<std::string, kCurrentCount>, kStepCount> table;
    std::array<std::string, kStepCount> instructions; // each step's red text, lines split by '\r'
    // The worked solution of each step as the self-check mode shows it, lines split by '\r'.
    std::array<std::string, kStepCount> workedSolutions;
    ExerciseValues values; // after the total
    // The rows of a circuit other than the first at full precision, as the solver gives them.
    std::array<AskedCurrents, kStepCount> rows {};
};

ExerciseSolution solveExercise(const ExerciseKey& key, const Locale& locale);

// What the self-check compares each field of a row with, as the window's check of that row does.
std::array<FieldReferences, kCurrentCount> solutionReferences(
    const ExerciseSolution& solution, int row);

// The rows of the exercise's table in their order: one per step of its circuit, then the total.
std::vector<int> solutionRows(const ExerciseSolution& solution);
