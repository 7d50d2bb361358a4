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

// New exercises drawn exactly as the window draws them, on the circuit of that number.
std::vector<ExerciseKey> drawnExerciseKeys(UniformSource& source, int count, int circuit = 1);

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

// Codes parted by commas, semicolons, tabs or line breaks, each read as readExerciseCode reads
// one, so that hyphens inside a code are forgiven. Spaces part codes too, except where the words
// on both sides of them form one code that names an exercise: "042Z CWS 32DA-1EY" is two codes.
// Words that form none go together as one bad code as far as the next good one, at most as many
// characters as a code has. Empty entries (a comma at the end, a blank line) are skipped.
CodeList readExerciseCodeList(std::string_view text);

// One line for each bad code of a list, with its place and what is wrong with it.
std::string codeListProblems(const CodeList& list, Language language);

// The same checks with one German message for what is wrong, for the page: every bad code on a
// line of its own.
// Nothing when 1 .. kMostSheetExercises random exercises may be drawn, else why not.
std::optional<std::string> randomCountProblem(int count, Language language);
std::variant<std::vector<ExerciseKey>, std::string> readCodeList(
    std::string_view text, Language language);
