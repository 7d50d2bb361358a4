#pragma once

#include "exercisecode.h"

#include <string>
#include <string_view>
#include <vector>

class UniformSource;

// Which exercises a worksheet or a quiz gets: drawn at random, or read from typed codes.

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

// Codes separated by commas, semicolons or white space, each read as readExerciseCode reads one.
CodeList readExerciseCodeList(std::string_view text);
