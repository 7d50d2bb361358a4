#pragma once

#include "logic/solution.h"

#include <string>
#include <vector>

// The exercises as a Moodle XML quiz: one embedded-answers (Cloze) question per exercise, named
// by its code, with the circuit as an embedded SVG picture, the twelve currents as NUMERICAL
// answers with the self-check's tolerance (a total also at the sum of the partials as the table
// shows them, where that differs), and the worked solution as general feedback.
// The exercises are solved in the language given.
std::string moodleQuiz(const std::vector<ExerciseSolution>& exercises, Language language);
