#pragma once

#include "logic/solution.h"

#include <string>

// The circuit of an exercise with its values as a standalone SVG picture, for pages and quiz
// files that cannot run the painter: the same shapes, texts and label places as the window,
// in twips of Form1's client area.
std::string circuitSvg(const ExerciseSolution& exercise, Language language);
