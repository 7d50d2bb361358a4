#pragma once

#include "logic/circuit.h"
#include "logic/circuitsolver.h"
#include "scene/language.h"

#include <array>
#include <optional>
#include <string>

struct ExerciseValues;

// The steps of every circuit but the first, as rules of their own: the window's presenter takes
// them row by row, a sheet all at once, so that both show the same numbers and texts.

// The source whose step fills a row, or nothing for the total and rows the circuit lacks.
std::optional<int> actingSourceOf(const Circuit& circuit, int row);

// A row's currents (the steps' rows, then the total as their sum) into rows and values: each step
// is the solver's, with the acting source alone and every idle one replaced as it should be.
void computeCircuitRow(const Circuit& circuit, int row, ExerciseValues& values,
    std::array<AskedCurrents, kStepCount>& rows);

// The text of one cell of such a row's table, column 0..2 for I1, I2, I3: two decimals each.
std::string circuitCellText(const AskedCurrents& currents, int column, const Locale& locale);

// The red instruction of a row, lines split by '\r'; empty for a row the circuit lacks.
std::string circuitInstruction(const Circuit& circuit, int row, Language language);
