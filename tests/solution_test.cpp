/*
 * Checks solveExercise in two ways. First the example worked by hand is solved in German and
 * English and its texts are compared, from the code down to the results in the working. Then 300
 * drawn keys go both to solveExercise and to an Exercise that writes on a recording surface, and
 * the texts and values of the two must agree. The exercise has to be started and its steps clicked
 * in order before the table is read off the surface.
 */
#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "logic/solution.h"
#include "logic/valuespace.h"
#include "tests/instructiontexts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace {

using Table = std::array<std::array<std::string, kCurrentCount>, kStepCount>;

const ExerciseKey kWorkedExample { { 0, 1, 2, 3, 4 }, { 12, 10, 5 } };

// The table has a row per step and then the sums: for I2 that is -2.59 - 0.98 + 0.49 = -3.08.
struct KnownSolution
{
    const char* name;
    Locale locale;
    std::array<std::string, kResistorCount> resistances;
    std::array<std::string, kSourceCount> sources;
    Table table;

    // GoogleTest finds this by argument-dependent lookup and prints the name for a parameter
    // instead of its bytes.
    friend void PrintTo(const KnownSolution& known, std::ostream* out) { *out << known.name; }
};

// E = (12, 10, 5) with R = (1.0, 1.5, 2.2, 3.3, 4.7), worked out by hand: the loop R2 + R3 + R4
// is 10.2 kOhm; step 1 gives -12 * 2.2 / 10.2 and -12 * 8 / 10.2, steps 2 and 3 -10 / 10.2 and
// -5 / 10.2, whose I2 is its opposite.
const KnownSolution kKnownSolutions[] {
    { "German", { Language::German, "," },
        { "1 kOhm", "1,5 kOhm", "2,2 kOhm", "3,3 kOhm", "4,7 kOhm" }, { "12 mA", "10 V", "5 V" },
        { { { "12", "-2,59", "-9,41" }, { "0", "-0,98", "0,98" }, { "0", "0,49", "-0,49" },
            { "12,00", "-3,08", "-8,92" } } } },
    { "EnglishWithPoint", { Language::English, "." },
        { "1 kΩ", "1.5 kΩ", "2.2 kΩ", "3.3 kΩ", "4.7 kΩ" }, { "12 mA", "10 V", "5 V" },
        { { { "12", "-2.59", "-9.41" }, { "0", "-0.98", "0.98" }, { "0", "0.49", "-0.49" },
            { "12.00", "-3.08", "-8.92" } } } },
};

class KnownSolutionTest : public testing::TestWithParam<KnownSolution>
{ };

TEST_P(KnownSolutionTest, ShowsTheWorkedExamplesTexts)
{
    const KnownSolution& known = GetParam();
    const ExerciseSolution solution = solveExercise(kWorkedExample, known.locale);
    EXPECT_EQ(solution.code, "042Z-CWS");
    EXPECT_EQ(solution.resistances, known.resistances);
    EXPECT_EQ(solution.sources, known.sources);
    EXPECT_EQ(solution.table, known.table);
    // Each current's line of the worked solution ends in the table's text, with a true minus sign.
    for (std::size_t row = 0; row < known.table.size(); ++row) {
        const std::string& worked = solution.workedSolutions[row];
        for (std::size_t column = 0; column < kCurrentCount; ++column) {
            std::string result = known.table[row][column];
            if (result.starts_with('-'))
                result.replace(0, 1, "\u2212");
            const std::string start = "I" + std::to_string(column + 1) + " = ";
            // Lines are parted by \r. Searching for it together with the start keeps a mention of
            // the current inside another line from matching; a hit then points at the \r itself,
            // not at the I.
            const std::size_t line = worked.starts_with(start) ? 0 : worked.find("\r" + start);
            ASSERT_NE(line, std::string::npos) << worked;
            // Searching from line + 1 passes over that leading \r. On the last line find gives
            // npos, the largest value, and min falls back to the text's size.
            const std::size_t end = std::min(worked.find('\r', line + 1), worked.size());
            // The "= " in front makes the sign count: without it 0,98 would also match a line
            // ending in minus 0,98.
            EXPECT_TRUE(worked.substr(line, end - line).ends_with("= " + result + "\u00a0mA"))
                << worked.substr(line, end - line);
        }
    }
    if (known.locale.language == Language::German) {
        for (std::size_t step = 0; step < kInstructionTexts.size(); ++step)
            EXPECT_EQ(solution.instructions[step], kInstructionTexts[step]) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, KnownSolutionTest, testing::ValuesIn(kKnownSolutions),
    [](const testing::TestParamInfo<KnownSolution>& info) { return std::string(info.param.name); });

// The solution and the window's presenter take the same rules; this keeps them from parting: for
// many keys, every text the window shows after its four steps is the solution's.
TEST(ExerciseSolution, EqualsWhatTheWindowShowsAfterItsFourSteps)
{
    // A fixed seed and a plain remainder give the same keys with every standard library; the
    // results of uniform_int_distribution may differ between them.
    std::mt19937 draws(20270105);
    const auto below = [&](int count) { return static_cast<int>(draws() % unsigned(count)); };
    const Locale locales[] { { Language::German, "," }, { Language::English, "." } };
    for (int n = 0; n < 300; ++n) {
        ExerciseKey key;
        for (int& position : key.e6Positions)
            position = below(kE6Count);
        for (int& source : key.sources)
            source = kLowestSourceValue + below(kSourceValueCount);
        const Locale& locale = locales[n % 2];
        const ExerciseSolution solution = solveExercise(key, locale);

        RecordingSurface surface(locale.language);
        // StartExercise gets the key itself, so the script of draws is empty.
        ScriptedSource noDraws({});
        Exercise exercise(surface, noDraws, locale);
        exercise.StartExercise(key);
        const std::string trace = "key " + std::to_string(n) + " " + solution.code;
        for (int i = 0; i < kResistorCount; ++i)
            EXPECT_EQ(
                solution.resistances[std::size_t(i)], surface.caption({ ControlName::clr, i }))
                << trace;
        for (int i = 0; i < kSourceCount; ++i)
            EXPECT_EQ(solution.sources[std::size_t(i)], surface.caption({ ControlName::cle, i }))
                << trace;
        for (int step = 0; step < kStepCount; ++step) {
            // text1 is one control that shows the latest step's instruction, so each is compared
            // right after its click.
            exercise.Label1_Click(step);
            EXPECT_EQ(
                solution.instructions[std::size_t(step)], surface.caption({ ControlName::text1 }))
                << trace;
        }
        for (int row = 0; row < kStepCount; ++row) {
            for (std::size_t column = 0; column < kCurrentColumns.size(); ++column)
                EXPECT_EQ(solution.table[std::size_t(row)][column],
                    surface.caption({ kCurrentColumns[column], row }))
                    << trace << " row " << row << " column " << column;
        }
        const ExerciseValues& shown = exercise.values();
        // EXPECT_EQ compares with == and no tolerance, so the two must reach exactly the same
        // numbers.
        EXPECT_EQ(solution.values.E, shown.E) << trace;
        EXPECT_EQ(solution.values.R, shown.R) << trace;
        EXPECT_EQ(solution.values.I1, shown.I1) << trace;
        EXPECT_EQ(solution.values.I2, shown.I2) << trace;
        EXPECT_EQ(solution.values.I3, shown.I3) << trace;
        // The EXPECTs above let one key report all its mismatches; this then ends the test before
        // the next key adds its own.
        ASSERT_FALSE(testing::Test::HasFailure()) << trace;
    }
}

} // namespace
