#pragma once

#include "scene/language.h"
#include "scene/texts.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ExerciseValues;

// The texts of the rungs of "Tipp" that do not depend on the state of the self-check: what a
// step's circuit is once its idle sources are replaced, and the formulas of one field taken from
// the worked solution.

// A step's circuit with its idle sources replaced, as a sentence and as the facts the sentence
// states, so that a test can hold each fact against an analysis of the circuit: pairs of
// resistors that carry the same current or lie across the same two nodes, resistors without
// current, and resistors whose value changes no other resistor's current.
struct StepPath
{
    int circuit;
    int acting;
    TextId text;
    std::vector<std::pair<int, int>> series {};
    std::vector<std::pair<int, int>> parallel {};
    std::vector<int> noCurrent {};
    std::vector<int> noEffect {};
};

const std::vector<StepPath>& stepPaths();
std::optional<TextId> stepPathText(int circuitNumber, int acting);

// The rungs 2 and 3 of one field: its formula in symbols, then with the exercise's numbers and
// its result, each with the lines of the worked solution the formula stands on (an equivalent
// resistance, a node's voltage). A field whose line has no formula, a current that is zero for a
// reason, has only the first.
struct FieldFormula
{
    std::string symbols {};
    std::optional<std::string> numbers {};
};

// The field's formula from the worked solution of its row, column 0..2.
FieldFormula fieldFormula(const std::string& workedSolution, int column);

// The sum a total field is: "I1 = 2,40 mA + (−1,10 mA) + 0,30 mA", the partials as the table
// shows them.
std::string totalSum(int column, const std::vector<double>& partials, const ExerciseValues& values,
    const Locale& locale);
