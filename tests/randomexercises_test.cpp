#include "tests/exercisefixture.h"
#include "tests/netlistanalysis.h"
#include "tests/nodalanalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// A thousand random exercises on every circuit against the independent analysis of
// netlistanalysis.h: the demonstration shows its currents, and the self-check takes them.

namespace {

constexpr int kExercises = 1000;
constexpr std::array kE6 { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };
constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

// One random exercise: its values, and the draws that make the program pose it.
struct RandomExercise
{
    std::array<double, 5> resistances {};
    std::array<double, 3> sources {};
    std::vector<double> draws;
};

// The draws are a 32-bit Mersenne Twister's outputs over 2^32, with the seed 20270105 plus the
// circuit's number, so that web/tests/randomexercises.test.mjs poses the same exercises. The
// values follow from the draws by the catalogue's rule: E6 position floor(d·6) for each resistor
// in index order, then floor(d·24) + 1 for each source in step order.
class ExerciseGenerator
{
public:
    explicit ExerciseGenerator(int circuit)
        : m_net(netlist::circuit(circuit))
        , m_random(20270105U + static_cast<unsigned>(circuit))
    { }

    RandomExercise next()
    {
        RandomExercise exercise;
        for (const int r : netlist::resistors(m_net)) {
            const double d = draw(exercise);
            exercise.resistances[static_cast<std::size_t>(r)]
                = kE6[static_cast<std::size_t>(std::floor(d * 6))];
        }
        for (const int s : netlist::steps(m_net))
            exercise.sources[static_cast<std::size_t>(s)] = std::floor(draw(exercise) * 24) + 1;
        return exercise;
    }

private:
    double draw(RandomExercise& exercise)
    {
        exercise.draws.push_back(m_random() / 4294967296.0);
        return exercise.draws.back();
    }

    const netlist::Netlist& m_net;
    std::mt19937 m_random;
};

std::string twoDecimals(double value)
{
    std::array<char, 32> text {};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    std::string shown = text.data();
    if (shown == "-0.00")
        shown = "0.00";
    shown[shown.find('.')] = ',';
    return shown;
}

// What the table may show for a current: two decimals, the German comma, no "-0,00"; within
// 1e-9 of a half hundredth either neighbour.
std::vector<std::string> shownForms(double value)
{
    const std::string below = twoDecimals(value - 1e-9);
    const std::string above = twoDecimals(value + 1e-9);
    if (below == above)
        return { below };
    return { below, above };
}

bool oneOf(const std::string& text, const std::vector<std::string>& forms)
{
    return std::ranges::find(forms, text) != forms.end();
}

// The rows of the table: the steps, then the total in row 3.
std::vector<int> rowsOf(const netlist::Netlist& net)
{
    std::vector<int> rows;
    for (std::size_t step = 0; step < netlist::steps(net).size(); ++step)
        rows.push_back(static_cast<int>(step));
    rows.push_back(kTotalRow);
    return rows;
}

class RandomDemonstration : public testing::TestWithParam<int>
{ };

TEST_P(RandomDemonstration, ShowsTheCurrentsOfAnIndependentNodalAnalysis)
{
    const int circuit = GetParam();
    const netlist::Netlist& net = netlist::circuit(circuit);
    const std::vector<int> rows = rowsOf(net);
    ExerciseGenerator generator(circuit);
    for (int n = 0; n < kExercises; ++n) {
        const RandomExercise exercise = generator.next();
        ExerciseFixture f(
            exercise.draws, Locale { Language::German, "," }, ExerciseMode::Demonstration, circuit);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        for (const int row : rows)
            f.exercise.Label1_Click(row);
        ASSERT_FALSE(f.source.ranDry());
        const auto expected = netlist::rows(net, exercise.resistances, exercise.sources);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                const std::string& shown = f.caption(kColumns[c], rows[i]);
                const auto forms = shownForms(expected[i][c]);
                ASSERT_TRUE(oneOf(shown, forms))
                    << "circuit " << circuit << ", exercise " << n << ", row " << rows[i] << ", I"
                    << c + 1 << ": shows " << shown << ", the analysis gives " << expected[i][c];
            }
        }
        // A circuit of two sources leaves the third step's row empty.
        if (rows.size() == 3) {
            for (const ControlName column : kColumns)
                ASSERT_EQ(f.caption(column, 2), "") << circuit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, RandomDemonstration, testing::Range(2, 8),
    [](const testing::TestParamInfo<int>& info) { return "Circuit" + std::to_string(info.param); });

class RandomSelfCheck : public testing::TestWithParam<int>
{ };

// Each step's idle sources replaced rightly, then the analysis's currents typed as the table
// shows them: every field is marked right and the row closes.
TEST_P(RandomSelfCheck, MarksTheCurrentsOfAnIndependentNodalAnalysisRight)
{
    const int circuit = GetParam();
    const netlist::Netlist& net = netlist::circuit(circuit);
    const std::vector<int> rows = rowsOf(net);
    const std::vector<int> steps = netlist::steps(net);
    ExerciseGenerator generator(circuit);
    for (int n = 0; n < kExercises; ++n) {
        const RandomExercise exercise = generator.next();
        const auto expected = netlist::rows(net, exercise.resistances, exercise.sources);
        if (circuit == 1) {
            // The analysis against the one circuit 1's tests have long had.
            const BranchCurrents total
                = solveByNodalAnalysis(exercise.sources, exercise.resistances);
            ASSERT_NEAR(expected.back()[0], total.I1, 1e-9) << n;
            ASSERT_NEAR(expected.back()[1], total.I2, 1e-9) << n;
            ASSERT_NEAR(expected.back()[2], total.I3, 1e-9) << n;
        }
        ExerciseFixture f(
            exercise.draws, Locale { Language::German, "," }, ExerciseMode::Practice, circuit);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        ASSERT_FALSE(f.source.ranDry());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            f.exercise.Label1_Click(row);
            if (row != kTotalRow) {
                for (const int source : steps) {
                    if (source != steps[i])
                        f.exercise.Replace_Change(
                            source, source == 0 ? Replacement::Open : Replacement::Short);
                }
                f.exercise.Check_Click();
                ASSERT_FALSE(f.exercise.replacementStep()) << circuit << ' ' << n << ' ' << row;
            }
            std::array<std::string, 3> typed;
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                typed[c] = shownForms(expected[i][c]).front();
                f.exercise.Answer_Change({ kColumns[c], row }, typed[c]);
            }
            const auto verdicts = f.exercise.answerVerdicts();
            ASSERT_EQ(verdicts.size(), kColumns.size());
            for (std::size_t c = 0; c < kColumns.size(); ++c) {
                ASSERT_TRUE(isRightKind(verdicts[c].second))
                    << "circuit " << circuit << ", exercise " << n << ", row " << row << ", I"
                    << c + 1 << " typed " << typed[c] << " is "
                    << answerKindName(verdicts[c].second);
            }
            // And "Prüfen" closes the row as right.
            f.exercise.Check_Click();
            for (const ControlName column : kColumns)
                ASSERT_FALSE(f.surface.isAnswerFieldOpen({ column, row })) << f.surface.feedback();
        }
        ASSERT_TRUE(f.surface.isEnabled({ ControlName::Label1, kTotalRow + 1 })) << circuit;
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, RandomSelfCheck, testing::Range(1, 8),
    [](const testing::TestParamInfo<int>& info) { return "Circuit" + std::to_string(info.param); });

} // namespace
