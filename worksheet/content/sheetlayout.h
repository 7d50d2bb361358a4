#pragma once

// How the exercises share the worksheet's pages: two to a page, or one to a page with the rest of
// it left free for the student's working. The solution pages are the same either way.
enum class SheetLayout { TwoExercisesAPage, OneExerciseAPage };

// The sheet's pages, the PDF's and the print view's alike, and where they break. Lengths in tenths
// of a millimetre from the paper's top-left corner.
namespace sheetpage {

// A4 portrait, with a margin all round; the header line stands under the top margin, the footer
// at the bottom, and between them lies the body that the exercises share.
inline constexpr double kWidth = 2100;
inline constexpr double kHeight = 2970;
inline constexpr double kMargin = 150;
inline constexpr double kHeaderHeight = 90; // header line and the space below it
inline constexpr double kBodyTop = kMargin + kHeaderHeight;
inline constexpr double kFooterTop = kHeight - 100;

// The most exercises a page holds, each in a slot of this height; one exercise a page stands in
// the first slot, and the rest of the page is free.
inline constexpr int kMostExercisesPerPage = 2;
inline constexpr double kExerciseHeight = (kFooterTop - kBodyTop) / kMostExercisesPerPage;

// The solutions, in smaller print, two to a page whatever the layout.
inline constexpr int kSolutionsPerPage = 2;

} // namespace sheetpage

// How many exercises a page of the sheet holds.
inline constexpr int exercisesPerPage(SheetLayout layout)
{
    return layout == SheetLayout::OneExerciseAPage ? 1 : sheetpage::kMostExercisesPerPage;
}

// Where the exercise or solution of the given index, from 0, stands: its place on its page, from
// 0; a new page starts at place 0.
inline constexpr int placeOnPage(int index, int perPage)
{
    return index % perPage;
}
