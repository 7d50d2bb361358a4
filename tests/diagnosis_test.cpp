#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// Each typical mistake, worked out by hand for a few fixed exercises from the circuit's series and
// parallel resistances, and typed as a student would type it, is named as that mistake. Where two
// mistakes give the same number, the earlier kind in AnswerKind's order wins, and the row says so.

namespace {

constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

struct TypedRow
{
    int row; // 0..2 the steps, 3 the total
    ControlName field;
    const char* typed;
    AnswerKind kind;
};

struct ExerciseRows
{
    const char* name;
    std::vector<double> draws;
    std::vector<TypedRow> rows;
};

using K = AnswerKind;
using C = ControlName;

const ExerciseRows kTypedExercises[] = {
    // 12 mA, 10 V, 5 V over 1, 1,5, 2,2, 3,3, 4,7 kOhm: the loop R2 + R3 + R4 is 10,2 kOhm, with
    // R0 + R1 12,7 kOhm. Step 1: I2 = -12 * 2,2 / 10,2 = -2,5882, I3 = -12 * 8 / 10,2 = -9,4118;
    // step 2: I2 = -I3 = -10 / 10,2 = -0,9804; step 3: I2 = -I3 = 5 / 10,2 = 0,4902; the total
    // I2 = -3,0784, I3 = -8,9216.
    { "worked example", workedExampleDraws(),
        {
            { 0, C::cli1, "12", K::Correct },
            { 0, C::cli2, "-2,59", K::Correct },
            { 0, C::cli2, "-0,00259 A", K::Correct },
            { 0, C::cli2, "-2588 uA", K::Correct },
            // Rounded to one decimal, but within 1 %.
            { 0, C::cli2, "-2,6", K::Correct },
            { 0, C::cli2, "-3", K::Coarse },
            { 0, C::cli2, "2,59", K::Sign },
            { 0, C::cli2, "-0,00259", K::Unit },
            { 0, C::cli2, "-2588", K::UnitMicro },
            // The divider swapped: -12 * 8 / 10,2 and -12 * 2,2 / 10,2.
            { 0, C::cli2, "-9,41", K::Divider },
            { 0, C::cli3, "-2,59", K::Divider },
            // R0 + R1 in the loop: -12 * 2,2 / 12,7 and -12 * 8 / 12,7.
            { 0, C::cli2, "-2,08", K::Series },
            { 0, C::cli3, "-7,56", K::Series },
            // Voltage source 1 opened sends all of Iq through R3 + R4, voltage source 2 opened
            // all through R2.
            { 0, C::cli2, "-12", K::Replacement },
            { 0, C::cli3, "0", K::Replacement },
            { 0, C::cli2, "0", K::Replacement },
            { 0, C::cli3, "-12", K::Replacement },
            { 0, C::cli2, "5", K::Unknown },
            { 1, C::cli1, "0", K::Correct },
            { 1, C::cli1, "0,005", K::Correct },
            { 1, C::cli2, "-1", K::Coarse },
            { 1, C::cli3, "980", K::UnitMicro },
            { 1, C::cli2, "-0,79", K::Series },
            { 1, C::cli3, "0,79", K::Series },
            // The current source short-circuited: 10 V / (2,2 + 2,5 || 8) kOhm = 2,4362 mA
            // through R2, split 8 : 2,5 into R0 + R1 and R3 + R4.
            { 1, C::cli1, "-1,86", K::Replacement },
            { 1, C::cli2, "-0,58", K::Replacement },
            { 1, C::cli3, "2,44", K::Replacement },
            // Voltage source 2 opened: no current through R3 + R4; both wrong as well: 10 V /
            // 4,7 kOhm through R2 and R0 + R1.
            { 1, C::cli2, "0", K::Replacement },
            { 1, C::cli1, "-2,13", K::Replacement },
            { 2, C::cli2, "0,49", K::Correct },
            { 2, C::cli2, "0,39", K::Series },
            // The current source short-circuited: 5 V / (8 + 2,5 || 2,2) kOhm = 0,5452 mA through
            // R3 + R4, of which 2,5 / 4,7 flows back through R2; both wrong: 5 V / 10,5 kOhm
            // through R3 + R4 and R0 + R1.
            { 2, C::cli2, "0,55", K::Replacement },
            { 2, C::cli3, "-0,29", K::Replacement },
            { 2, C::cli2, "0", K::Replacement },
            { 2, C::cli1, "-0,48", K::Replacement },
            { 2, C::cli3, "0", K::Replacement },
            { 3, C::cli1, "12", K::Correct },
            { 3, C::cli2, "-3,08", K::Correct },
            { 3, C::cli3, "-8,92", K::Correct },
            // The total less twice one step's partial, or less it once.
            { 3, C::cli2, "2,10", K::PartialSign },
            { 3, C::cli2, "-1,12", K::PartialSign },
            { 3, C::cli2, "-4,06", K::PartialSign },
            { 3, C::cli2, "-0,49", K::MissingStep },
            { 3, C::cli2, "-2,10", K::MissingStep },
            { 3, C::cli2, "-3,57", K::MissingStep },
            // Step 1's I1 with the wrong sign is the sign of the total as well.
            { 3, C::cli1, "-12", K::Sign },
            { 3, C::cli1, "0", K::MissingStep },
            { 3, C::cli2, "-0,00308", K::Unit },
            { 3, C::cli3, "7", K::Unknown },
        } },
    // 10 mA, 12 V, 1 V over 2,2, 2,2, 3,3, 4,7, 3,3 kOhm: in step 3 I2 = -I3 = 1 / 11,3 = 0,0885;
    // R0 + R1 in the loop give 1 / 15,7 = 0,0637, the current source short-circuited sends
    // 1 V / (8 + 4,4 || 3,3) kOhm = 0,1012 mA through R3 + R4, 0,0434 back through R0 + R1 and
    // 0,0578 through R2.
    { "a small step", drawsFor({ 2, 2, 3, 4, 3 }, { 10, 12, 1 }),
        {
            { 2, C::cli2, "0,09", K::Correct },
            { 2, C::cli2, "0,1", K::Coarse },
            // 0,0885 is 0,1 at one decimal: a bare 0 is voltage source 1 opened.
            { 2, C::cli2, "0", K::Replacement },
            { 2, C::cli3, "0", K::Replacement },
            { 2, C::cli1, "-0,04", K::Replacement },
            // Both the series and the short-circuited current source give it; the series wins.
            { 2, C::cli3, "-0,06", K::Series },
        } },
    // 1 mA, 12 V, 17 V over 1, 1, 3,3, 6,8, 1,5 kOhm: the partials of I2 are -1 * 3,3 / 11,6 =
    // -0,2845, -12 / 11,6 = -1,0345 and 17 / 11,6 = 1,4655, in the table -0,28, -1,03 and 1,47;
    // their sum 0,16 is 0,0134 off the total 0,1466. Those of I3 are -0,7155, 1,0345 and -1,4655,
    // shown -0,72, 1,03, -1,47: -1,16 against -1,1466.
    { "rounded partials", drawsFor({ 0, 0, 3, 5, 1 }, { 1, 12, 17 }),
        {
            { 3, C::cli2, "0,16", K::RoundedSum },
            { 3, C::cli2, "0,15", K::Correct },
            { 3, C::cli2, "0,1", K::Coarse },
            { 3, C::cli3, "-1,16", K::RoundedSum },
        } },
    // 1 mA, 1 V, 1 V over 1, 1, 6,8, 6,8, 6,8 kOhm: in steps 2 and 3 each current is 1 / 20,4 =
    // 0,049 mA, 0 at one decimal.
    { "currents below 0,05 mA", drawsFor({ 0, 0, 5, 5, 5 }, { 1, 1, 1 }),
        {
            { 1, C::cli2, "0", K::Coarse },
            // Voltage source 1 opened gives 0 as well: the rounding wins.
            { 2, C::cli2, "0", K::Coarse },
            { 2, C::cli2, "0,0", K::Coarse },
            { 2, C::cli3, "0", K::Coarse },
            { 2, C::cli2, "0,05", K::Correct },
        } },
};

TEST(Diagnosis, EachTypedMistakeOfTheFixedExercisesIsNamed)
{
    for (const ExerciseRows& exercise : kTypedExercises) {
        SCOPED_TRACE(exercise.name);
        ExerciseFixture f(exercise.draws, ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        for (int row = 0; row < 4; ++row) {
            f.openFields(row);
            for (const TypedRow& typed : exercise.rows) {
                if (typed.row != row)
                    continue;
                const ControlId field { typed.field, row };
                f.exercise.Answer_Change(field, typed.typed);
                const auto column = static_cast<std::size_t>(
                    std::find(kColumns.begin(), kColumns.end(), typed.field) - kColumns.begin());
                const AnswerKind kind = f.exercise.answerVerdicts()[column].second;
                EXPECT_EQ(kind, typed.kind)
                    << controlIdText(field) << " \"" << typed.typed << "\": got "
                    << answerKindName(kind) << ", expected " << answerKindName(typed.kind);
            }
            f.exercise.Reveal_Click();
        }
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
