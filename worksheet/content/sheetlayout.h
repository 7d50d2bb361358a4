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

// The solutions, in smaller print, two to a page whatever the layout, one under the other.
inline constexpr int kSolutionsPerPage = 2;
inline constexpr double kSolutionGap = 60;

// The header's text stands in a band that ends at the margin, its rule just under it, above the
// body; the footer's under the body.
inline constexpr double kHeaderTextHeight = 50;
inline constexpr double kHeaderTop = kMargin - kHeaderTextHeight;
inline constexpr double kHeaderRule = kMargin + 10;
inline constexpr double kFooterHeight = 60;

// An exercise: its heading line, the circuit with the task and the table beside it, and under
// both the steps' instructions; a solution: its heading, the filled table and the worked steps.
inline constexpr double kHeadingHeight = 80;
inline constexpr double kCircuitWidth = 880;
inline constexpr double kColumnGap = 80;
inline constexpr double kTableLeft = kMargin + kCircuitWidth + kColumnGap;
inline constexpr double kTableWidth = kWidth - kMargin - kTableLeft;
inline constexpr double kTableRowHeight = 85; // room to write in
inline constexpr double kFilledRowHeight = 55; // printed values need less
inline constexpr double kGridWidth = 2.5;
inline constexpr double kCircuitGap = 30; // under the circuit
inline constexpr double kTableGap = 40; // between the task and the table, and under a solution's
inline constexpr double kParagraphGap = 15;

// Font sizes: 35 is 3.5 mm, 10 pt. The solution pages are the lecturer's: smaller, so that two
// solutions share a page.
inline constexpr int kHeaderSize = 30;
inline constexpr int kHeadingSize = 45;
inline constexpr int kBodySize = 31;
inline constexpr int kSolutionBodySize = 27;
inline constexpr int kTableSize = 35;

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
