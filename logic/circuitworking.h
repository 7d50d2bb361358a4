#pragma once

#include "logic/circuitsolver.h"
#include "scene/language.h"

#include <array>
#include <string>

struct ExerciseValues;

// The worked solution of a row of a circuit other than the first, built from the series and
// parallel resistances each step's reduced circuit has: the equivalent resistance, the current
// the acting source drives through it, then current dividers, and each resistor that carries no
// current or has no effect with the reason. Each formula in symbols, then with the exercise's
// numbers, then its result.
struct WorkedRow
{
    std::string text;
    AskedCurrents currents {}; // what each formula gives, at full precision
};

WorkedRow circuitWorkedRow(int circuitNumber, int row, const ExerciseValues& values,
    const std::array<AskedCurrents, kStepCount>& rows, const Locale& locale);
