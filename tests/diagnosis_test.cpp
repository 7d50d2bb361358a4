#include "tests/exercisefixture.h"
#include "tests/nodalanalysis.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <string_view>

// Each typical mistake, made on purpose by this test from the right formula, is named as that
// mistake. The values of the mistakes are worked out here in their own way (series and parallel
// resistances rather than the program's nodal equation), and the kind a value must get is the
// first in the fixed order that it fits: where two mistakes give the same number, the earlier
// kind wins, and the test expects exactly that.

namespace {

using Triple = std::array<double, 3>;

constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

// Typed decimals are not exact in binary: a value at exactly 1 % must still count.
bool within(double x, double w)
{
    return std::fabs(x - w) <= std::max(0.01, 0.01 * std::fabs(w)) + 1e-9;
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
    // The total: each column's partials, and their sum as the table shows them.
    std::array<std::vector<double>, 3> partials {};
    Triple shownSum {};
};

Mistakes mistakesOf(int row, const std::array<double, 3>& E, const std::array<double, 5>& R)
{
    const std::array<std::array<double, 3>, 4> alone { { { E[0], 0, 0 }, { 0, E[1], 0 },
        { 0, 0, E[2] }, E } };
    Mistakes m;
    if (row == 3) {
        // The total as the exercise holds it: I3 summed in single precision.
        float total = 0.0f;
        for (int step = 0; step < 3; ++step) {
            const Triple partial = mistakesOf(step, E, R).right;
            m.right[0] += partial[0];
            m.right[1] += partial[1];
            total = static_cast<float>(total + static_cast<float>(partial[2]));
        }
        m.right[2] = total;
        return m;
    }
    const BranchCurrents truth = solveByNodalAnalysis(alone[static_cast<std::size_t>(row)], R);
    // I3 is held in single precision, and step 3 takes I2 from it: at a tie of the rounding or
    // at the edge of the tolerance, that last bit decides.
    const double I3 = static_cast<float>(truth.I3);
    m.right = { truth.I1, row == 2 ? -I3 : truth.I2, I3 };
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

// What the student typed, as this test made it: the text, the number in mA it stands for, and
// how it was written.
struct Typed
{
    std::string text;
    double value; // in mA
    bool bareOrMilliAmpere = true;
    int decimals = 12;
};

double roundHalfAway(double v, int decimals)
{
    const double scale = decimals == 0 ? 1.0 : 10.0;
    return std::copysign(std::floor(std::fabs(v) * scale + 0.5) / scale, v);
}

// A mistaken value of exactly 0 is taken only for a typed 0.
bool fitsMistake(double x, double w)
{
    return w == 0 ? x == 0 : within(x, w);
}

AnswerKind expectedKind(const Typed& typed, int row, std::size_t c, const Mistakes& m)
{
    const double x = typed.value;
    const double v = m.right[c];
    if (within(x, v))
        return AnswerKind::Correct;
    if (row == 3 && std::fabs(x - m.shownSum[c]) <= 0.005 + 1e-9)
        return AnswerKind::RoundedSum;
    if (typed.bareOrMilliAmpere && typed.decimals < 2 && (x != 0 || std::fabs(v) < 0.05)
        && std::fabs(x - roundHalfAway(v, typed.decimals)) < 1e-9)
        return AnswerKind::Coarse;
    if (within(-x, v))
        return AnswerKind::Sign;
    if (typed.bareOrMilliAmpere && std::fabs(1000 * x - v) <= std::max(0.01, 0.05 * std::fabs(v)))
        return AnswerKind::Unit;
    if (typed.bareOrMilliAmpere && v != 0 && std::fabs(x / 1000 - v) <= 0.05 * std::fabs(v))
        return AnswerKind::UnitMicro;
    if (row == 3) {
        for (const double p : m.partials[c])
            if (p != 0 && within(x, v - 2 * p))
                return AnswerKind::PartialSign;
        for (const double p : m.partials[c])
            if (p != 0 && within(x, v - p))
                return AnswerKind::MissingStep;
        return AnswerKind::Unknown;
    }
    if (row == 0 && fitsMistake(x, (*m.divider)[c]))
        return AnswerKind::Divider;
    if (fitsMistake(x, (*m.series)[c]))
        return AnswerKind::Series;
    if (std::any_of(m.replacement.begin(), m.replacement.end(),
            [&](const Triple& t) { return fitsMistake(x, t[c]); }))
        return AnswerKind::Replacement;
    return AnswerKind::Unknown;
}

// The number with the given decimals, a comma or a point, and sometimes a unit: value is set to
// the number the text stands for, in mA.
Typed typed(double value, std::mt19937& random, int decimals = 12, std::string_view unit = "")
{
    char buffer[64];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
              .ptr;
    std::string text(buffer, end);
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    if (random() % 2 == 0)
        std::replace(text.begin(), text.end(), '.', ',');
    Typed t { .text = text, .value = read, .decimals = decimals };
    if (unit == "A") {
        t.text += " A";
        t.value = read * 1000;
        t.bareOrMilliAmpere = false;
    } else if (unit.empty() && random() % 3 == 0) {
        t.text += " mA";
    }
    return t;
}

// The mistaken answers of one kind for one field.
std::vector<Typed> madeMistakes(
    AnswerKind kind, int row, std::size_t c, const Mistakes& m, std::mt19937& random)
{
    const double v = m.right[c];
    const auto each = [&](const std::vector<double>& values) {
        std::vector<Typed> out;
        for (const double w : values)
            out.push_back(typed(w, random));
        return out;
    };
    switch (kind) {
    case AnswerKind::Correct:
        // Also in A, with enough decimals to be right.
        return { typed(v, random), typed(v / 1000, random, 15, "A") };
    case AnswerKind::Coarse: {
        // Not at a tie, where the last bit of a single-precision I3 decides the rounding.
        std::vector<Typed> out;
        for (const int decimals : { 0, 1 }) {
            const double scaled = std::fabs(v) * (decimals == 0 ? 1.0 : 10.0);
            // A rounding within the tolerance is simply right.
            const double rounded = roundHalfAway(v, decimals);
            if (std::fabs(scaled - std::floor(scaled) - 0.5) > 1e-5 && !within(rounded, v))
                out.push_back(typed(rounded, random, decimals));
        }
        return out;
    }
    case AnswerKind::Sign:
        return each({ -v });
    case AnswerKind::Unit:
        return each({ v / 1000 });
    case AnswerKind::UnitMicro:
        return each({ v * 1000 });
    case AnswerKind::Divider:
        return row == 0 ? each({ (*m.divider)[c] }) : std::vector<Typed> {};
    case AnswerKind::Series:
        return row < 3 ? each({ (*m.series)[c] }) : std::vector<Typed> {};
    case AnswerKind::Replacement: {
        std::vector<double> values;
        for (const Triple& t : m.replacement)
            values.push_back(t[c]);
        return row < 3 ? each(values) : std::vector<Typed> {};
    }
    case AnswerKind::RoundedSum:
        // Mostly the shown sum is the total within the tolerance; only the others are a case.
        if (row == 3 && !within(m.shownSum[c], v))
            return { typed(m.shownSum[c], random, 2) };
        return {};
    case AnswerKind::PartialSign:
    case AnswerKind::MissingStep: {
        std::vector<double> values;
        for (const double p : m.partials[c])
            if (p != 0)
                values.push_back(kind == AnswerKind::PartialSign ? v - 2 * p : v - p);
        return row == 3 ? each(values) : std::vector<Typed> {};
    }
    default:
        return each({ v + 3.7 });
    }
}

constexpr std::array kMadeKinds { AnswerKind::Correct, AnswerKind::Coarse, AnswerKind::Sign,
    AnswerKind::Unit, AnswerKind::UnitMicro, AnswerKind::Divider, AnswerKind::Series,
    AnswerKind::Replacement, AnswerKind::RoundedSum, AnswerKind::PartialSign,
    AnswerKind::MissingStep, AnswerKind::Unknown };

// A number as the table shows it, read with a point.
double shownValue(const std::string& caption)
{
    std::string text = caption;
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(Diagnosis, EveryMistakeMadeOnPurposeIsNamedAsTheFirstKindItFits)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    std::map<AnswerKind, int> made;
    std::map<AnswerKind, int> namedSo;
    for (int n = 0; n < 600; ++n) {
        const auto draws = drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
            { source(random), source(random), source(random) });
        ExerciseFixture f(draws, ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        // The demonstration of the same exercise shows the partials the total's sum is made of.
        ExerciseFixture shown(draws);
        shown.exercise.Form_Load();
        for (int step = 0; step < 3; ++step)
            shown.exercise.Label1_Click(step);
        const ExerciseValues& values = f.exercise.values();
        const std::array<double, 3> E { double(values.E[0]), double(values.E[1]),
            double(values.E[2]) };
        for (int row = 0; row < 4; ++row) {
            f.openFields(row);
            Mistakes m = mistakesOf(row, E, values.R);
            for (int step = 0; step < 3 && row == 3; ++step) {
                const Mistakes partial = mistakesOf(step, E, values.R);
                for (std::size_t c = 0; c < 3; ++c) {
                    m.partials[c].push_back(partial.right[c]);
                    m.shownSum[c] += shownValue(shown.caption(kColumns[c], step));
                }
            }
            for (const AnswerKind kind : kMadeKinds) {
                for (std::size_t c = 0; c < 3; ++c) {
                    for (const Typed& t : madeMistakes(kind, row, c, m, random)) {
                        const ControlId field { kColumns[c], row };
                        f.exercise.Answer_Change(field, t.text);
                        const AnswerKind expected = expectedKind(t, row, c, m);
                        const auto verdicts = f.exercise.answerVerdicts();
                        ASSERT_EQ(verdicts.size(), 3U);
                        EXPECT_EQ(verdicts[c].first, field);
                        EXPECT_EQ(verdicts[c].second, expected)
                            << "made " << answerKindName(kind) << " in " << controlIdText(field)
                            << ", typed \"" << t.text << "\", exercise " << n << ", got "
                            << answerKindName(verdicts[c].second) << ", expected "
                            << answerKindName(expected);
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
            practice.openFields(row);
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
    f.openFields(0);
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-2,59 kA");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "  ");
    const auto verdicts = f.exercise.answerVerdicts();
    EXPECT_EQ(verdicts[0].second, AnswerKind::Empty);
    EXPECT_EQ(verdicts[1].second, AnswerKind::NotANumber);
    EXPECT_EQ(verdicts[2].second, AnswerKind::Empty);
}

struct FixedRow
{
    const char* name;
    const char* typed;
    FieldReferences references;
    AnswerKind kind;
};

// The examples the rules were written for, each with only the references that matter.
const FixedRow kFixedRows[] = {
    { "in A, right", "-0,00259 A", { .right = -2.588235 }, AnswerKind::Correct },
    { "in uA, right", "-2588 uA", { .right = -2.588235 }, AnswerKind::Correct },
    { "rounded to one decimal", "-1,4", { .right = -1.3725 }, AnswerKind::Coarse },
    { "rounded to one decimal, in mA", "-1,4 mA", { .right = -1.3725 }, AnswerKind::Coarse },
    { "rounded the wrong way", "-1,3", { .right = -1.3725 }, AnswerKind::Unknown },
    { "rounded to a whole number", "-3", { .right = -2.588235 }, AnswerKind::Coarse },
    { "rounded to zero is no rounding", "0", { .right = -0.49 }, AnswerKind::Unknown },
    { "0 for a value that is 0 at one decimal", "0",
        { .right = 0.03, .replacement = { { .value = 0.0 } } }, AnswerKind::Coarse },
    { "0,0 for a value that is 0 at one decimal", "-0,0", { .right = -0.0499 },
        AnswerKind::Coarse },
    { "0 for 0,05, which is 0,1 at one decimal", "0", { .right = 0.05 }, AnswerKind::Unknown },
    { "0 for 0,09 may be a dead branch", "0",
        { .right = 0.09, .replacement = { { .value = 0.0 } } }, AnswerKind::Replacement },
    { "typed in A without the unit", "-0,001",
        { .right = -0.980392, .replacement = { { .value = -0.9 } } }, AnswerKind::Unit },
    { "typed in uA without the unit", "-980", { .right = -0.980392 }, AnswerKind::UnitMicro },
    { "a small number is no uA slip on 0", "0,005", { .right = 0.0 }, AnswerKind::Correct },
    { "a variant of 0 takes only a typed 0", "0,005",
        { .right = -0.98, .replacement = { { .value = 0.0 } } }, AnswerKind::Unknown },
    { "a typed 0 is the variant of 0", "0", { .right = -0.98, .replacement = { { .value = 0.0 } } },
        AnswerKind::Replacement },
    { "the sum of the rounded partials", "-0,16",
        { .right = -0.1493, .shownSum = -0.16, .partials = { -0.9012, -2.3866, 3.1385 } },
        AnswerKind::RoundedSum },
    { "a partial with the wrong sign", "1,65",
        { .right = -0.1493, .shownSum = -0.16, .partials = { -0.9012, -2.3866, 3.1385 } },
        AnswerKind::PartialSign },
    { "a step left out", "-3,29",
        { .right = -0.1493, .shownSum = -0.16, .partials = { -0.9012, -2.3866, 3.1385 } },
        AnswerKind::MissingStep },
    { "a step of 0 left out is no mistake of its own", "12,5",
        { .right = 12.0, .shownSum = 12.0, .partials = { 12.0, 0.0, 0.0 } }, AnswerKind::Unknown },
};

TEST(Diagnosis, NamesTheExamplesOfEachRule)
{
    for (const FixedRow& row : kFixedRows)
        EXPECT_EQ(diagnose(parseAnswer(row.typed), row.references), row.kind)
            << row.name << ": \"" << row.typed << "\"";
}

struct CauseRow
{
    const char* name;
    const char* typed;
    FieldReferences references;
    AnswerKind kind;
    std::vector<int> steps;
    std::vector<int> wrongSources;
};

// Two partials of nearly one value, -1 and -1,005 mA, with a total of -0,005 mA: 1 mA is either
// left out (0,995 or 1), 2 mA either with the wrong sign (1,995 or 2,005).
const FieldReferences kTwinPartials {
    .right = -0.005, .shownSum = -0.01, .partials = { -1.0, -1.005, 2.0 }
};
const FieldReferences kStepTotal {
    .right = -0.1493, .shownSum = -0.16, .partials = { -0.9012, -2.3866, 3.1385 }
};
// Step 3 of 1 V over 2,2, 2,2, 3,3, 4,7 and 3,3 kOhm, its wrong replacements worked out by
// series and parallel resistances: the current source short-circuited feeds 1 V / (8 + 4,4 || 3,3)
// kOhm = 0,1012 mA through R3 + R4, of which 4,4 / 7,7 flows back through R2; voltage source 1
// opened leaves no closed path; both give 1 V / 12,4 kOhm through R0 + R1.
const FieldReferences kStep3I2 { .right = 0.0885,
    .replacement = { { .value = 0.1012, .wrongSources = { 0 } },
        { .value = 0.0, .wrongSources = { 1 } }, { .value = 0.0806, .wrongSources = { 0, 1 } } } };
const FieldReferences kStep3I3 { .right = -0.0885,
    .replacement = { { .value = -0.0578, .wrongSources = { 0 } },
        { .value = 0.0, .wrongSources = { 1 } }, { .value = 0.0, .wrongSources = { 0, 1 } } } };

const CauseRow kCauseRows[] = {
    { "the one partial with the wrong sign", "1,65", kStepTotal, AnswerKind::PartialSign, { 0 },
        {} },
    { "the one step left out", "-3,29", kStepTotal, AnswerKind::MissingStep, { 2 }, {} },
    { "either step left out", "1", kTwinPartials, AnswerKind::MissingStep, { 0, 1 }, {} },
    { "either partial with the wrong sign", "2", kTwinPartials, AnswerKind::PartialSign, { 0, 1 },
        {} },
    { "the current source short-circuited", "0,101", kStep3I2, AnswerKind::Replacement, {}, { 0 } },
    { "voltage source 1 opened", "0", kStep3I2, AnswerKind::Replacement, {}, { 1 } },
    { "one source opened explains a dead branch before two", "0", kStep3I3, AnswerKind::Replacement,
        {}, { 1 } },
};

TEST(Diagnosis, LaysEachMistakeToItsStepsOrSources)
{
    for (const CauseRow& row : kCauseRows) {
        SCOPED_TRACE(row.name);
        const Diagnosis diagnosis = diagnoseInFull(parseAnswer(row.typed), row.references);
        EXPECT_EQ(diagnosis.kind, row.kind);
        EXPECT_EQ(diagnosis.steps, row.steps);
        EXPECT_EQ(diagnosis.wrongSources, row.wrongSources);
    }
}

} // namespace
