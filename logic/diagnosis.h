#pragma once

#include "answer.h"

#include <array>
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
    Sign, // the negated value fits
    Unit, // the value was given in A
    Divider, // step 1: the current divider's resistances swapped
    Series, // steps 1 to 3: R0 + R1 added to the loop resistance
    Replacement, // steps 1 to 3: an idle source replaced the wrong way
    Unknown,
};

// "empty", "notanumber", "correct", ...: the names the replay tool prints.
std::string_view answerKindName(AnswerKind kind);

// The three currents I1, I2, I3 of one circuit, positive into the upper middle node.
using Currents = std::array<double, 3>;

// The values one answer field is compared with: the right one, and what each typical mistake
// gives for this field.
struct FieldReferences
{
    double right = 0.0;
    std::optional<double> divider;
    std::optional<double> series;
    std::vector<double> replacement;
};

// Every circuit of a step in which one idle source, or both, is replaced the wrong way: a voltage
// source opened instead of short-circuited, the current source short-circuited instead of opened
// (its branch is then R0 + R1). A circuit in which no current flows gives zeros; one in which the
// current source has no closed path is no circuit and left out. Step 0..2.
std::vector<Currents> replacementVariants(int step, const ExerciseValues& values);

// The references of the three fields of a row (0..2 the steps, 3 the total), whose right values
// are the ones the row holds.
std::array<FieldReferences, 3> referencesForRow(int row, const ExerciseValues& values);

AnswerKind diagnose(const ParsedAnswer& answer, const FieldReferences& references);
