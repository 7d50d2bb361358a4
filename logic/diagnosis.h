#pragma once

#include "logic/answer.h"
#include "scene/exerciseshape.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

struct ExerciseValues;

// What an answer field's text says about the student's work, in the order the kinds are tried:
// the first that fits wins.
enum class AnswerKind {
    Empty,
    NotANumber,
    Correct,
    RoundedSum, // the total: the sum of the partials as the table shows them, marked right
    Coarse, // the right value rounded to fewer than two decimals
    Sign, // the negated value fits
    Unit, // the value was given in A
    UnitMicro, // the value was given in µA
    Divider, // step 1: the current divider's resistances swapped
    Series, // steps 1 to 3: R0 + R1 added to the loop resistance
    Replacement, // steps 1 to 3: an idle source replaced the wrong way
    PartialSign, // the total: one partial added with the wrong sign
    MissingStep, // the total: one step's partial left out
    Unknown,
};

// How many kinds there are: Unknown stays the last.
inline constexpr std::size_t kAnswerKindCount = static_cast<std::size_t>(AnswerKind::Unknown) + 1;

// "empty", "notanumber", "correct", ...: the names the replay tool prints. Both unit kinds are
// "unit"; the feedback tells them apart.
std::string_view answerKindName(AnswerKind kind);

// Whether a field with this verdict is marked right.
constexpr bool isRightKind(AnswerKind kind)
{
    return kind == AnswerKind::Correct || kind == AnswerKind::RoundedSum;
}

// The three currents I1, I2, I3 of one circuit, positive into the upper middle node.
using Currents = std::array<double, kCurrentCount>;

// How far the total may lie from the sum of the partials as the table shows them, in mA: half a
// unit of the table's last digit.
inline constexpr double kShownSumTolerance = 0.005;

// What a step's circuit with idle sources replaced the wrong way gives for one field, and which
// sources (0..2) it replaces so, in source order.
struct ReplacementMistake
{
    double value = 0.0;
    std::vector<int> wrongSources {};
};

// The values one answer field is compared with: the right one, and what each typical mistake
// gives for this field.
struct FieldReferences
{
    double right = 0.0;
    std::optional<double> divider {};
    std::optional<double> series {};
    std::vector<ReplacementMistake> replacement {};
    // The total only: the sum of the three partials as the table shows them, and the exact
    // partials.
    std::optional<double> shownSum {};
    std::vector<double> partials {};
};

// One circuit of a step with idle sources replaced the wrong way: which, and its currents.
struct ReplacementVariant
{
    std::vector<int> wrongSources;
    Currents currents;
};

// Every circuit of a step in which one idle source, or both, is replaced the wrong way: a voltage
// source opened instead of short-circuited, the current source short-circuited instead of opened
// (its branch is then R0 + R1). A circuit in which no current flows gives zeros; one in which the
// current source has no closed path is no circuit and left out. Step 0..2. The circuits with one
// wrong source come first: where both give a value, one mistake explains it better than two.
std::vector<ReplacementVariant> replacementVariants(int step, const ExerciseValues& values);

// The references of the three fields of a row (the steps, then kTotalRow), whose right values
// are the ones the row holds.
std::array<FieldReferences, kCurrentCount> referencesForRow(int row, const ExerciseValues& values);

// A number the self-check marks right in a field: within tolerance of value, in mA.
struct RightAnswer
{
    AnswerKind kind = AnswerKind::Correct;
    double value = 0.0;
    double tolerance = 0.0;
};

// Every number a field marks right, in the order diagnose tries them: the right value w within
// tol(w); in the total also the sum of the partials as the table shows them, within
// kShownSumTolerance. The Moodle export gives the same answers the full mark.
std::vector<RightAnswer> rightAnswers(const FieldReferences& references);

// The value half away from zero at the given number of decimals, as the nearest double.
double roundedHalfAway(double value, int decimals);

// A verdict with what it lays the mistake to, for the feedback to name: for PartialSign and
// MissingStep every step (0..2) whose partial gives the total typed, for Replacement the wrong
// sources of the first variant that gives the value typed.
struct Diagnosis
{
    AnswerKind kind = AnswerKind::Unknown;
    std::vector<int> steps {};
    std::vector<int> wrongSources {};
};

Diagnosis diagnoseInFull(const ParsedAnswer& answer, const FieldReferences& references);

AnswerKind diagnose(const ParsedAnswer& answer, const FieldReferences& references);
