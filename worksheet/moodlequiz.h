#pragma once

#include "sheetexercise.h"

#include <string>
#include <vector>

// The exercises as a Moodle XML quiz: one embedded-answers (Cloze) question per exercise, named
// by its code, with the circuit as an embedded SVG picture, the twelve currents as NUMERICAL
// answers with the self-check's tolerance, and the worked solution as general feedback.
std::string moodleQuiz(const std::vector<SheetExercise>& exercises);

// The tolerance a current w (mA) is checked with: one per cent, at least 0.01 mA.
double answerTolerance(double w);
