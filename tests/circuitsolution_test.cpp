#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "logic/solution.h"
#include "logic/valuespace.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// The solution of an exercise on every circuit but the first: the texts the window shows for the
// same key, and currents that an independent nodal analysis confirms.

namespace {

using Sources = std::array<double, kSourceCount>;
using Resistances = std::array<double, kResistorCount>;
using Currents = std::array<double, kCurrentCount>;

// I1, I2 and I3 of each circuit with all its sources on, each current counted as the circuit
// asks; a source at 0 is replaced as it should be (0 V is a short circuit, 0 mA an open one), so
// the same equations give every step. Node voltages against G; sources in mA and V, R in kOhm.
Currents circuit2(const Sources& E, const Resistances& R)
{
    // Uq1 holds a at E1, Uq2 holds c at E2; K by its node equation.
    const double k = (E[1] / R[0] + E[2] / R[2]) / (1 / R[0] + 1 / R[1] + 1 / R[2]);
    return { (E[1] - k) / R[0], (E[2] - k) / R[2], -k / R[1] };
}

Currents circuit4(const Sources& E, const Resistances& R)
{
    // A: (E1 − A)/R0 = A/R1 + (A − B)/R2;  B: (A − B)/R2 + (E2 − B)/R4 = B/R3. By Cramer's rule.
    const double a11 = 1 / R[0] + 1 / R[1] + 1 / R[2];
    const double a12 = -1 / R[2];
    const double a22 = 1 / R[2] + 1 / R[3] + 1 / R[4];
    const double b1 = E[1] / R[0];
    const double b2 = E[2] / R[4];
    const double det = a11 * a22 - a12 * a12;
    const double a = (b1 * a22 - a12 * b2) / det;
    const double b = (a11 * b2 - a12 * b1) / det;
    return { (E[1] - a) / R[0], (a - b) / R[2], (E[2] - b) / R[4] };
}

Currents circuit5(const Sources& E, const Resistances& R)
{
    // Iq flows into K through R3 whatever R3 is.
    const double k = (E[0] + E[1] / R[0] + E[2] / R[2]) / (1 / R[0] + 1 / R[1] + 1 / R[2]);
    return { (E[1] - k) / R[0], (E[2] - k) / R[2], -k / R[1] };
}

Currents circuit6(const Sources& E, const Resistances& R)
{
    // Uq1 holds A at E1 across R0; Iq flows from G into B.
    const double b = (E[0] + E[1] / R[1]) / (1 / R[1] + 1 / R[2]);
    return { E[1] / R[0], (E[1] - b) / R[1], b / R[2] };
}

struct CircuitCase
{
    const char* name;
    ExerciseKey key;
    Currents (*nodal)(const Sources&, const Resistances&);
    std::vector<int> sources; // the circuit's sources in step order

    friend void PrintTo(const CircuitCase& c, std::ostream* out) { *out << c.name; }
};

// Hand-made keys; a component the circuit lacks keeps 0.
const CircuitCase kCases[] {
    { "TwoVoltageSources", { { 1, 2, 4, 0, 0 }, { 0, 12, 6 }, 2 }, circuit2, { 1, 2 } },
    { "Ladder", { { 0, 2, 1, 3, 4 }, { 0, 10, 5 }, 4 }, circuit4, { 1, 2 } },
    { "ThreeSourcesOnOneNode", { { 2, 0, 3, 5, 0 }, { 3, 8, 15 }, 5 }, circuit5, { 0, 1, 2 } },
    { "ResistorAcrossTheVoltageSource", { { 4, 0, 3, 0, 0 }, { 7, 11, 0 }, 6 }, circuit6,
        { 0, 1 } },
};

class CircuitSolution : public testing::TestWithParam<CircuitCase>
{ };

std::vector<int> rowsOf(const CircuitCase& c)
{
    std::vector<int> rows;
    for (std::size_t step = 0; step < c.sources.size(); ++step)
        rows.push_back(static_cast<int>(step));
    rows.push_back(kTotalRow);
    return rows;
}

// The window's self-check mode, given the key's code and every row revealed, shows the solution's
// values, instructions, table and worked solutions; the rows a circuit lacks stay empty.
TEST_P(CircuitSolution, EqualsWhatTheWindowShowsForTheSameKey)
{
    const CircuitCase& c = GetParam();
    for (const Locale& locale :
        { Locale { Language::German, "," }, Locale { Language::English, "." } }) {
        const ExerciseSolution solution = solveExercise(c.key, locale);
        EXPECT_EQ(solutionRows(solution), rowsOf(c));

        RecordingSurface surface(locale.language);
        ScriptedSource noDraws({});
        Exercise exercise(surface, noDraws, locale, ExerciseMode::Practice, c.key.circuit);
        exercise.StartExercise(c.key);
        for (int i = 0; i < kResistorCount; ++i)
            EXPECT_EQ(
                solution.resistances[std::size_t(i)], surface.caption({ ControlName::clr, i }))
                << "R" << i;
        for (int i = 0; i < kSourceCount; ++i)
            EXPECT_EQ(solution.sources[std::size_t(i)], surface.caption({ ControlName::cle, i }))
                << "E" << i;
        for (const int row : rowsOf(c)) {
            exercise.Label1_Click(row);
            if (exercise.replacementStep())
                exercise.Reveal_Click();
            EXPECT_EQ(
                solution.instructions[std::size_t(row)], surface.caption({ ControlName::text1 }))
                << row;
            exercise.Reveal_Click();
            EXPECT_EQ(solution.workedSolutions[std::size_t(row)], surface.workedSolution()) << row;
            EXPECT_FALSE(solution.workedSolutions[std::size_t(row)].empty()) << row;
        }
        for (int row = 0; row < kStepCount; ++row) {
            for (std::size_t column = 0; column < kCurrentColumns.size(); ++column)
                EXPECT_EQ(solution.table[std::size_t(row)][column],
                    surface.caption({ kCurrentColumns[column], row }))
                    << "row " << row << " column " << column;
        }
        if (c.sources.size() == 2) {
            EXPECT_EQ(solution.instructions[2], "");
            EXPECT_EQ(solution.table[2], (std::array<std::string, kCurrentCount> {}));
        }
    }
}

// Each step is the circuit with its source alone, the others at 0; the total all of them at once.
TEST_P(CircuitSolution, AgreesWithANodalAnalysisOfEachStepAndTheWholeCircuit)
{
    const CircuitCase& c = GetParam();
    const ExerciseSolution solution = solveExercise(c.key, { Language::English, "." });
    Resistances R {};
    for (std::size_t i = 0; i < R.size(); ++i)
        R[i] = kE6Series[std::size_t(c.key.e6Positions[i])];
    Sources all {};
    for (const int source : c.sources)
        all[std::size_t(source)] = c.key.sources[std::size_t(source)];
    const auto expectRow = [&](int row, const Currents& expected) {
        const ExerciseValues& v = solution.values;
        const auto r = std::size_t(row);
        EXPECT_NEAR(v.I1[r], expected[0], 1e-9) << "row " << row;
        EXPECT_NEAR(v.I2[r], expected[1], 1e-9) << "row " << row;
        EXPECT_NEAR(v.I3[r], expected[2], 1e-5) << "row " << row; // single precision
        for (std::size_t column = 0; column < kCurrentCount; ++column) {
            const double shown = std::stod(solution.table[r][column]);
            EXPECT_NEAR(shown, expected[column], 0.005 + 1e-9) << "row " << row;
        }
    };
    for (std::size_t step = 0; step < c.sources.size(); ++step) {
        Sources alone {};
        alone[std::size_t(c.sources[step])] = all[std::size_t(c.sources[step])];
        expectRow(static_cast<int>(step), c.nodal(alone, R));
    }
    expectRow(kTotalRow, c.nodal(all, R));
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitSolution, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<CircuitCase>& info) { return std::string(info.param.name); });

} // namespace
