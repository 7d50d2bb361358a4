/*
 * Whole exercises are worked through with scripted draws, and the result table they leave in the
 * captions is checked. Random exercises are compared with a nodal analysis that shares no formula
 * with the program's steps; fixed ones are compared text by text. In both, workThrough has to run
 * before a caption is read. The last test looks at how I2 and I3 of step 3 are tied together.
 */
#include "tests/exercisefixture.h"
#include "tests/nodalanalysis.h"
#include "tools/scripteddraws.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// The shown numbers read back, with the German comma.
double shown(const std::string& text)
{
    std::string plain = text;
    for (char& c : plain)
        if (c == ',')
            c = '.';
    // stod stops at the first character it cannot use, so the count must reach the end of the
    // text: "12 mA" would give 12 with a count of 2 and fail. An empty caption makes stod throw.
    std::size_t used = 0;
    const double value = std::stod(plain, &used);
    EXPECT_EQ(used, plain.size()) << text;
    return value;
}

std::array<double, 3> shownRow(const ExerciseFixture& f, int row)
{
    return { shown(f.caption(ControlName::cli1, row)), shown(f.caption(ControlName::cli2, row)),
        shown(f.caption(ControlName::cli3, row)) };
}

// The load must come first, since the buttons work on the values it draws. Button 4 is left out:
// it starts a new exercise, for which the script has no draws.
void workThrough(ExerciseFixture& f)
{
    f.exercise.Form_Load();
    for (int button = 0; button < 4; ++button)
        f.exercise.Label1_Click(button);
}

// Each entry is within half a hundredth of its true value, plus a little for single precision.
constexpr double kDisplayRounding = 0.005 + 1e-5;

TEST(Physics, EveryStepMatchesTheCircuitWithOnlyItsSourceOnAndTheTotalsMatchAllSources)
{
    // A fixed seed repeats the same exercises on every run, so a failing exercise number can be
    // found again.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    for (int n = 0; n < 2000; ++n) {
        ExerciseFixture f(drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
            { source(random), source(random), source(random) }));
        workThrough(f);
        const ExerciseValues& v = f.exercise.values();
        const std::array<double, 3> E { double(v.E[0]), double(v.E[1]), double(v.E[2]) };
        // Rows 0 to 2 leave one source on, and row 3 has all three. A zero stands for the replaced
        // source: no current from source 0, no voltage from the others. With 12 mA alone, 2.2 kOhm
        // in the middle and 8 kOhm on the right, the node is at about 20.7 V, so I2 is -2.59 and
        // I3 is -9.41.
        const std::array<std::array<double, 3>, 4> sources { { { E[0], 0, 0 }, { 0, E[1], 0 },
            { 0, 0, E[2] }, E } };

        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE("exercise " + std::to_string(n) + ", row " + std::to_string(row));
            const std::array<double, 3> table = shownRow(f, row);
            const BranchCurrents truth = solveByNodalAnalysis(sources[row], v.R);
            EXPECT_NEAR(table[0], truth.I1, kDisplayRounding);
            EXPECT_NEAR(table[1], truth.I2, kDisplayRounding);
            EXPECT_NEAR(table[2], truth.I3, kDisplayRounding);
            // The true currents into the node add up to zero, but each shown entry may be off by
            // its own rounding, hence three times the tolerance.
            EXPECT_NEAR(table[0] + table[1] + table[2], 0.0, 3 * kDisplayRounding);
        }
    }
}

struct TableCase
{
    const char* name;
    std::array<int, 5> e6Positions;
    std::array<int, 3> sources;
    std::array<const char*, 12> table; // rows 1, 2, 3, Gesamt; columns I1, I2, I3
};

// The Gesamt row is not the sum of the rounded entries above it. In the last case the I2 column
// shows -0,21, -0,56 and 0,14, which add up to -0,63, yet the total is -0,62.
const TableCase kTables[] = {
    { "WorkedExample", { 0, 1, 2, 3, 4 }, { 12, 10, 5 },
        { "12", "-2,59", "-9,41", "0", "-0,98", "0,98", "0", "0,49", "-0,49", "12,00", "-3,08",
            "-8,92" } },
    { "SeriesResistorsOfTheCurrentSourceChangeNothing", { 5, 5, 2, 3, 4 }, { 12, 10, 5 },
        { "12", "-2,59", "-9,41", "0", "-0,98", "0,98", "0", "0,49", "-0,49", "12,00", "-3,08",
            "-8,92" } },
    { "LargestSourcesOnSmallestLoop", { 0, 0, 0, 0, 0 }, { 24, 24, 24 },
        { "24", "-8,00", "-16,00", "0", "-8,00", "8,00", "0", "8,00", "-8,00", "24,00", "-8,00",
            "-16,00" } },
    // The exact totals are the ties -0.625 and -0.375; I3's single precision decides both:
    // step 3's I2 is the negated single-precision I3, which leaves the I2 total just above -0.625,
    // and the single-precision I3 total lands exactly on -0.375.
    { "SinglePrecisionOfI3DecidesTheTiesOfTheTotalRow", { 0, 0, 1, 0, 4 }, { 1, 4, 1 },
        { "1", "-0,21", "-0,79", "0", "-0,56", "0,56", "0", "0,14", "-0,14", "1,00", "-0,62",
            "-0,38" } },
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResultTable : public testing::TestWithParam<TableCase>
{ };

TEST_P(ResultTable, ShowsTheseEntries)
{
    const TableCase& c = GetParam();
    ExerciseFixture f(drawsFor(c.e6Positions, c.sources));
    workThrough(f);
    // One counter runs through the twelve texts row by row, so the loops must keep the order of
    // TableCase::table. Texts are compared, not numbers: "12" and "12,00" are different entries.
    int cell = 0;
    for (int row = 0; row < 4; ++row) {
        for (const ControlName column : { ControlName::cli1, ControlName::cli2, ControlName::cli3 })
            EXPECT_EQ(f.caption(column, row), c.table[cell++]) << controlIdText({ column, row });
    }
}

INSTANTIATE_TEST_SUITE_P(Exercises, ResultTable, testing::ValuesIn(kTables),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(Physics, StepThreeIShowsTheNegatedSinglePrecisionI3)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    for (int n = 0; n < 500; ++n) {
        ExerciseFixture f(
            drawsFor({ 0, 0, e6(random), e6(random), e6(random) }, { 1, 1, source(random) }));
        workThrough(f);
        const ExerciseValues& v = f.exercise.values();
        // Exact equality is meant: widening a float to double and negating it lose nothing.
        EXPECT_EQ(v.I2[2], -static_cast<double>(v.I3[2]));
        // The sign is swapped in the text. This would fail for "0,00", which has no sign, but the
        // smallest current here is 1 V over 20.4 kOhm, shown as 0,05.
        std::string mirrored = f.caption(ControlName::cli3, 2);
        mirrored = mirrored.front() == '-' ? mirrored.substr(1) : "-" + mirrored;
        EXPECT_EQ(f.caption(ControlName::cli2, 2), mirrored);
    }
}

} // namespace
