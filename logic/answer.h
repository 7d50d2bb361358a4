#pragma once

#include <string_view>

// What a student typed into an answer field, read as a current in mA: a number with a comma, a
// point or the separator that the numbers on the screen show (U+066B under an Arabic locale) as
// the decimal separator, an optional sign, spaces anywhere between the parts, and a unit
// in any case at the end: mA, A, or µA (also written uA, or with the Greek mu). A text that is not
// such a number is named by what is wrong with it, so that the student is told that instead of a
// verdict on a number.

enum class AnswerProblem {
    None,
    Empty,
    GroupSeparator, // 1.234,5 or 1 234
    TwoSeparators, // 1,2,3
    Letters, // 12 A, 1e3, 12 mV
    NotANumber, // anything else: a sign alone, 1/2, 5-
    LookAlikeDigits, // digits of another script: Arabic-Indic, full-width
};

// The unit an answer was typed in; None for a bare number, which the table's mA is meant for.
enum class AnswerUnit { None, MilliAmpere, Ampere, MicroAmpere };

struct ParsedAnswer
{
    AnswerProblem problem = AnswerProblem::Empty;
    double value = 0.0; // in mA, when problem is None
    AnswerUnit unit = AnswerUnit::None;
    int decimals = 0; // the digits typed after the decimal separator
};

// shownSeparator is the decimal separator of the shown numbers; one that is not typeable (see
// below) is not read.
ParsedAnswer parseAnswer(std::string_view text, std::string_view shownSeparator = {});

// Whether a decimal separator can be shown and typed back: well-formed UTF-8, no control or
// bidirectional formatting character, and nothing that an answer reads otherwise (a digit, a
// sign, a letter, a space or a grouping mark).
bool isTypeableSeparator(std::string_view separator);

// tol(w) = max(0.01, 0.01 |w|) in mA: how far a right answer may lie from the value w.
double tolerance(double w);

// Typed decimals are not exact in binary: 12 - 2,59 - 9,42 comes out a hair above 0,01. Every
// comparison of a typed number with a value allows this much more; it is far below any digit a
// student types.
inline constexpr double kBinarySlack = 1e-9;

// Whether x lies within allowed of the value w, in mA.
bool liesWithin(double x, double w, double allowed);

// Whether x matches the value w: |x - w| <= tol(w), in mA.
bool matchesWithinTolerance(double x, double w);
