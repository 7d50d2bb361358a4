#pragma once

// How the exercises share the worksheet's pages: two to a page, or one to a page with the rest of
// it left free for the student's working. The solution pages are the same either way.
enum class SheetLayout { TwoExercisesAPage, OneExerciseAPage };

// How many exercises a page of the sheet holds.
inline constexpr int exercisesPerPage(SheetLayout layout)
{
    return layout == SheetLayout::OneExerciseAPage ? 1 : 2;
}
