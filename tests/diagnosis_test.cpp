#include "exercisefixture.h"
#include "nodalanalysis.h"
#include "scripteddraws.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

// Each typical mistake, made on purpose by this test from the right formula, is named as that
// mistake. The values of the mistakes are worked out here in their own way (series and parallel
// resistances rather than the program's nodal equation), and the kind a value must get is the
// first in the fixed order that it fits: where two mistakes give the same number, the earlier
// kind wins, and the test expects exactly that.

namespace {

using Triple = std::array<double, 3>;

constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

bool within(double x, double w)
{
    return std::fabs(x - w) <= std::max(0.01, 0.01 * std::fabs(w));
}

double parallel(double a, double b)
{
    return a * b / (a + b);
}

struct Mistakes
{
    Triple right {};
    std::optional<Triple> divider {};
    std::optional<Triple> series {};
    std::vector<Triple> replacement {};
};

Mistakes mistakesOf(int row, const std::array<double, 3>& E, const std::array<double, 5>& R)
{
    const std::array<std::array<double, 3>, 4> alone { { { E[0], 0, 0 }, { 0, E[1], 0 },
        { 0, 0, E[2] }, E } };
    const BranchCurrents truth = solveByNodalAnalysis(alone[static_cast<std::size_t>(row)], R);
    Mistakes m { .right = { truth.I1, truth.I2, truth.I3 } };
    if (row == 3)
        return m;
    const double r01 = R[0] + R[1];
    const double r34 = R[3] + R[4];
    const double loop = R[2] + r34;
    const double longLoop = loop + r01;
    if (row == 0) {
        m.divider = Triple { E[0], -E[0] * r34 / loop, -E[0] * R[2] / loop };
        m.series = Triple { E[0], -E[0] * R[2] / longLoop, -E[0] * r34 / longLoop };
        // A voltage source opened: all of Iq goes through the other branch; both opened leaves
        // Iq no path and is no circuit.
        m.replacement = { { E[0], -E[0], 0 }, { E[0], 0, -E[0] } };
    } else if (row == 1) {
        m.series = Triple { 0, -E[1] / longLoop, E[1] / longLoop };
        // Iq short-circuited: source 1 behind R2 drives R0 + R1 parallel to R3 + R4.
        const double fed = E[1] / (R[2] + parallel(r01, r34));
        m.replacement = { { -fed * r34 / (r01 + r34), -fed * r01 / (r01 + r34), fed }, { 0, 0, 0 },
            { -E[1] / (r01 + R[2]), 0, E[1] / (r01 + R[2]) } };
    } else {
        m.series = Triple { 0, E[2] / longLoop, -E[2] / longLoop };
        const double fed = E[2] / (r34 + parallel(r01, R[2]));
        m.replacement = { { -fed * R[2] / (r01 + R[2]), fed, -fed * r01 / (r01 + R[2]) },
            { 0, 0, 0 }, { -E[2] / (r01 + r34), E[2] / (r01 + r34), 0 } };
    }
    return m;
}

AnswerKind expectedKind(double x, int row, std::size_t c, const Mistakes& m)
{
    const double v = m.right[c];
    if (within(x, v))
        return AnswerKind::Correct;
    if (within(-x, v))
        return AnswerKind::Sign;
    if (within(1000 * x, v))
        return AnswerKind::Unit;
    if (row == 0 && within(x, (*m.divider)[c]))
        return AnswerKind::Divider;
    if (row < 3 && within(x, (*m.series)[c]))
        return AnswerKind::Series;
    if (row < 3 && std::any_of(m.replacement.begin(), m.replacement.end(), [&](const Triple& t) {
            return within(x, t[c]);
        }))
        return AnswerKind::Replacement;
    return AnswerKind::Unknown;
}

// What the student types: twelve decimals, a comma or a point, sometimes the unit. value is set
// to the number the text stands for.
std::string typed(double& value, std::mt19937& random)
{
    char buffer[64];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 12).ptr;
    std::string text(buffer, end);
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (random() % 2 == 0)
        std::replace(text.begin(), text.end(), '.', ',');
    if (random() % 3 == 0)
        text += " mA";
    return text;
}

// The mistaken values of one kind for one field.
std::vector<double> madeMistakes(AnswerKind kind, int row, std::size_t c, const Mistakes& m)
{
    const double v = m.right[c];
    switch (kind) {
    case AnswerKind::Correct:
        return { v };
    case AnswerKind::Sign:
        return { -v };
    case AnswerKind::Unit:
        return { v / 1000 };
    case AnswerKind::Divider:
        return row == 0 ? std::vector { (*m.divider)[c] } : std::vector<double> {};
    case AnswerKind::Series:
        return row < 3 ? std::vector { (*m.series)[c] } : std::vector<double> {};
    case AnswerKind::Replacement: {
        std::vector<double> values;
        for (const Triple& t : m.replacement)
            values.push_back(t[c]);
        return values;
    }
    default:
        return { v + 3.7 };
    }
}

constexpr std::array kMadeKinds { AnswerKind::Correct, AnswerKind::Sign, AnswerKind::Unit,
    AnswerKind::Divider, AnswerKind::Series, AnswerKind::Replacement, AnswerKind::Unknown };

TEST(Diagnosis, EveryMistakeMadeOnPurposeIsNamedAsTheFirstKindItFits)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    std::map<AnswerKind, int> made;
    std::map<AnswerKind, int> namedSo;
    for (int n = 0; n < 400; ++n) {
        ExerciseFixture f(drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
                              { source(random), source(random), source(random) }),
            ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        const ExerciseValues& values = f.exercise.values();
        const std::array<double, 3> E { double(values.E[0]), double(values.E[1]),
            double(values.E[2]) };
        for (int row = 0; row < 4; ++row) {
            f.exercise.Label1_Click(row);
            const Mistakes m = mistakesOf(row, E, values.R);
            for (const AnswerKind kind : kMadeKinds) {
                for (std::size_t c = 0; c < 3; ++c) {
                    for (double x : madeMistakes(kind, row, c, m)) {
                        const std::string text = typed(x, random);
                        const ControlId field { kColumns[c], row };
                        f.exercise.Answer_Change(field, text);
                        const AnswerKind expected = expectedKind(x, row, c, m);
                        const auto verdicts = f.exercise.answerVerdicts();
                        ASSERT_EQ(verdicts.size(), 3U);
                        EXPECT_EQ(verdicts[c].first, field);
                        EXPECT_EQ(answerKindName(verdicts[c].second), answerKindName(expected))
                            << "made " << answerKindName(kind) << " in " << controlIdText(field)
                            << ", typed \"" << text << "\", exercise " << n;
                        ++made[kind];
                        namedSo[kind] += expected == kind;
                    }
                }
            }
            f.exercise.Reveal_Click();
        }
    }
    // The kinds collide only now and then (a zero current, a sign mistake on a value the unit
    // mistake also gives): most mistakes of each kind are named as that kind.
    for (const AnswerKind kind : kMadeKinds) {
        SCOPED_TRACE(std::string(answerKindName(kind)));
        EXPECT_GT(made[kind], 0);
        EXPECT_GT(namedSo[kind], made[kind] / 2);
    }
}

TEST(Diagnosis, EveryValueTheDemonstrationShowsIsRight)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    for (int n = 0; n < 500; ++n) {
        const auto draws = drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
            { source(random), source(random), source(random) });
        ExerciseFixture shown(draws);
        ExerciseFixture practice(draws, ",", ExerciseMode::Practice);
        shown.exercise.Form_Load();
        practice.exercise.Form_Load();
        for (int row = 0; row < 4; ++row) {
            shown.exercise.Label1_Click(row);
            practice.exercise.Label1_Click(row);
            for (const ControlName column : kColumns)
                practice.exercise.Answer_Change({ column, row }, shown.caption(column, row));
            for (const auto& [field, kind] : practice.exercise.answerVerdicts())
                EXPECT_EQ(kind, AnswerKind::Correct)
                    << controlIdText(field) << " " << shown.caption(field.name, row);
            practice.exercise.Check_Click();
            // All three right: the next step opens.
            EXPECT_TRUE(practice.surface.isEnabled({ ControlName::Label1, row + 1 }));
        }
    }
}

TEST(Diagnosis, EmptyAndUnreadableFieldsGetNoVerdictOnANumber)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.exercise.Label1_Click(0);
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-2,59 A");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "  ");
    const auto verdicts = f.exercise.answerVerdicts();
    EXPECT_EQ(verdicts[0].second, AnswerKind::Empty);
    EXPECT_EQ(verdicts[1].second, AnswerKind::NotANumber);
    EXPECT_EQ(verdicts[2].second, AnswerKind::Empty);
}

} // namespace
