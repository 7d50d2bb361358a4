#pragma once

#include "logic/diagnosis.h"
#include "logic/replacement.h"
#include "scene/language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ExerciseValues;

// The self-check mode's texts that carry the exercise's numbers or names, made from the
// templates of practicetexts.h. Numbers use the exercise's decimal separator.

using TextValues = std::vector<std::pair<std::string_view, std::string>>;

// The template with each {Name} replaced by its value; a name without a value stays as it is.
std::string fillIn(std::string_view text, const TextValues& values);

// What a screen reader calls the answer field of a column (0..2) in a row (0..3).
std::string answerFieldName(int column, int row, Language language);

// One answer field's verdict with what the parser found and the field's right value, for the
// feedback, and what the mistake is laid to (see Diagnosis).
struct FieldVerdict
{
    AnswerKind kind;
    AnswerProblem problem;
    AnswerUnit unit = AnswerUnit::None;
    double right = 0.0;
    std::vector<int> steps {};
    std::vector<int> wrongSources {};
    // A resistor the wrong replacement counts in although an ideal source leaves it without effect.
    std::optional<int> countedIn {};
    int stepCount = kSourceCount; // how many steps the total adds
    // Whether the currents count along their arrows, not all into one node as in circuit 1.
    bool ownArrows = false;
};

// The one feedback text of a check: a line for each field that is not right or right with a
// remark (the total from rounded partials, an answer in another unit), and the reminder of the
// node rule when some field is not right and all three are numbers that break an equation of the
// circuit's (noderules.h), iq the row's source current.
std::string feedbackText(const std::array<FieldVerdict, kCurrentCount>& verdicts,
    const std::array<double, kCurrentCount>& numbers, const Locale& locale, int circuitNumber = 1,
    double iq = 0.0);

// What a screen reader calls a source's control in the replacement phase: its name and state.
std::string sourceChoiceName(int source, bool acting, Replacement choice, Language language);

// The source's name as the feedback and the screen reader say it: "Spannungsquelle 1".
std::string_view sourceName(int source, Language language);

// The feedback of a check of the replacement: one line for each idle source whose choice is not
// right, each with the rule it breaks; empty when all are right.
std::string replacementFeedback(
    const std::vector<std::pair<int, ReplacementKind>>& verdicts, Language language);

// The worked solution of a row: each current's formula, first in symbols, then with the
// exercise's numbers, then its result as the table shows it, and why R0 and R1 do not appear.
std::string workedSolution(int row, const ExerciseValues& values, const Locale& locale);
