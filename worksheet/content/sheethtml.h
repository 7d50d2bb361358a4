#pragma once

#include "logic/solution.h"
#include "worksheet/content/sheetlayout.h"

#include <string>
#include <vector>

// The worksheet of a list of exercises as HTML, for a browser to print: the pages the PDF has,
// each an element of its own, two exercises to a sheet page (or one, with the rest of the page
// free for working, as layout says) with code, circuit (inline SVG),
// empty result table and the instruction of each step, then one solution a page with its code,
// the filled table and the worked solution of every step. The markup names its parts by class
// ("sheet-page", "sheet-exercise", ...) inside one element of class "sheet" whose data-title is
// the document's title; a style sheet lays them out on A4. Every text in it is escaped.
std::string worksheetHtml(const std::vector<ExerciseSolution>& exercises, Language language,
    SheetLayout layout = SheetLayout::TwoExercisesAPage);
