#pragma once

#include "logic/exercisecode.h"
#include "scene/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class UniformSource;

// Which exercises a worksheet or a quiz gets: drawn at random, or read from typed codes, checked
// before anything is made.

// A sheet holds at least one exercise and at most this many.
inline constexpr int kMostSheetExercises = 40;

// New exercises drawn exactly as the window draws them.
std::vector<ExerciseKey> drawnExerciseKeys(UniformSource& source, int count);

// A typed code that names no exercise: its place in the list (from 1), as typed, and why.
struct CodeListProblem
{
    int position = 0;
    std::string typed;
    CodeProblem problem {};
};

struct CodeList
{
    std::vector<ExerciseKey> keys; // the good codes, in their order
    std::vector<CodeListProblem> problems;
    int count = 0; // every code typed, good or bad
};

// Codes parted by commas, semicolons or line breaks, each read as readExerciseCode reads one, so
// that spaces and hyphens inside a code are forgiven; an entry too long for one code that holds
// spaces is read as codes parted by them. Empty entries (a comma at the end, a blank line) are
// skipped.
CodeList readExerciseCodeList(std::string_view text);

// One line for each bad code of a list, with its place and what is wrong with it.
std::string codeListProblems(const CodeList& list, Language language);

// The same checks with one German message for what is wrong, for the page: every bad code on a
// line of its own.
// Nothing when 1 .. kMostSheetExercises random exercises may be drawn, else why not.
std::optional<std::string> randomCountProblem(int count, Language language);
std::variant<std::vector<ExerciseKey>, std::string> readCodeList(
    std::string_view text, Language language);
