#pragma once

#include "exercisecode.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The exercises a lecturer asks a sheet or a quiz for, checked before anything is made, with a
// German message for the first thing that is wrong.

// Nothing when 1 .. kMostWorksheetExercises random exercises may be drawn, else why not.
std::optional<std::string> randomCountProblem(int count);

// The codes of a typed list, in order. Commas, semicolons and line breaks part them; empty
// entries (a comma at the end, a blank line) are skipped, and what readExerciseCode forgives
// inside a code is forgiven here too.
std::variant<std::vector<ExerciseKey>, std::string> readCodeList(std::string_view text);
