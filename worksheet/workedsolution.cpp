/*
 * Gives an empty string, whatever the exercise or the step.
 */
#include "workedsolution.h"

std::string workedSolution(const SheetExercise& /*exercise*/, int /*step*/)
{
    return {};
}
