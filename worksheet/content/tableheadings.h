#pragma once

#include "scene/texts.h"

#include <array>
#include <cstddef>
#include <string_view>

// The result table's headings and row names as the window's drawing writes them: "Schritt",
// "I1/mA" .. "I3/mA" (columns 0..3) and "1", "2", "3", "Gesamt:" (rows 0..3).
inline std::string_view tableHeading(int column, Language language)
{
    constexpr std::array kHeadings { TextId::TableStep, TextId::TableI1, TextId::TableI2,
        TextId::TableI3 };
    return textFor(kHeadings[static_cast<std::size_t>(column)], language);
}

inline std::string_view tableRowName(int row, Language language)
{
    constexpr std::array kRows { TextId::TableRow1, TextId::TableRow2, TextId::TableRow3,
        TextId::TableTotal };
    return textFor(kRows[static_cast<std::size_t>(row)], language);
}
