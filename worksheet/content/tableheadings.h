#pragma once

#include "scene/exerciseshape.h"
#include "scene/texts.h"

#include <array>
#include <cstddef>
#include <string_view>

// The result table as the sheets draw it: a column of the rows' names, then a column for each
// current; a row of the headings, then a row for each step of the circuit and the total
// (solutionRows of logic/solution.h).
inline constexpr int kTableColumns = 1 + kCurrentCount;

// The result table's headings and row names as the window's drawing writes them: "Schritt",
// "I1/mA" .. "I3/mA" (columns 0 .. kCurrentCount) and "1", "2", "3", "Gesamt:" (the steps' rows).
inline std::string_view tableHeading(int column, Language language)
{
    constexpr std::array kHeadings { TextId::TableStep, TextId::TableI1, TextId::TableI2,
        TextId::TableI3 };
    static_assert(kHeadings.size() == kTableColumns);
    return textFor(kHeadings[static_cast<std::size_t>(column)], language);
}

inline std::string_view tableRowName(int row, Language language)
{
    constexpr std::array kRows { TextId::TableRow1, TextId::TableRow2, TextId::TableRow3,
        TextId::TableTotal };
    static_assert(kRows.size() == kStepCount);
    return textFor(kRows[static_cast<std::size_t>(row)], language);
}
