#pragma once

#include "logic/exercise.h"
#include "logic/exercisecode.h"
#include "scene/language.h"

#include <string>

// The rules that turn a key into what the window shows, one place for each: the window's
// presenter follows them step by step, and a sheet takes them all at once, so the two cannot
// show different numbers or texts.

// The resistances and sources of a key; the currents stay as they are.
void setKeyValues(const ExerciseKey& key, ExerciseValues& values);
// The same for a circuit: a component the circuit lacks keeps the value 0, whatever the key holds.
void setCircuitValues(const Circuit& circuit, const ExerciseKey& key, ExerciseValues& values);

// A resistance's value with its unit, as its label shows it: "2,2 kOhm".
std::string resistanceLabel(double kiloOhm, const Locale& locale);

// A source's value with its unit, as its label shows it: "12 mA" for the current source (0),
// "10 V" for a voltage source.
std::string sourceLabel(int source, int value, const Locale& locale);

// A row's currents (rows 0..2 the steps, 3 the total) from the values and, for the total, the
// steps' rows. The total adds onto what its row holds, so it is computed once per exercise.
void computeRow(int row, ExerciseValues& values);

// The text of one cell of the result table: row 0..3, column 0..2 for I1, I2, I3.
std::string cellText(int row, int column, const ExerciseValues& values, const Locale& locale);

// The red instruction that a step's row (0..3) shows, lines split by '\r'.
std::string instructionText(int row, Language language);
