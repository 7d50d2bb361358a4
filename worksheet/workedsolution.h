#pragma once

#include "sheetexercise.h"

#include <string>

// The worked solution of one step (0..3) of a sheet's exercise, as the self-check mode explains
// it; lines split by '\r'. Empty until the logic provides those texts: the solution sheet then
// leaves the step's space blank.
std::string workedSolution(const SheetExercise& exercise, int step);
