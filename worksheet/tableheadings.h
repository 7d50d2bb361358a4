#pragma once

#include "circuitshapes.h"

#include <cstddef>
#include <string_view>

// The result table's headings and row names as the window's drawing writes them: "Schritt",
// "I1/mA" .. "I3/mA" (columns 0..3) and "1", "2", "3", "Gesamt:" (rows 0..3).
constexpr std::string_view tableHeading(int column)
{
    return circuit::kTexts[static_cast<std::size_t>(3 + column)].text;
}

constexpr std::string_view tableRowName(int row)
{
    return circuit::kTexts[static_cast<std::size_t>(7 + row)].text;
}

static_assert(tableHeading(0) == "Schritt" && tableHeading(3) == "I3/mA");
static_assert(tableRowName(0) == "1" && tableRowName(3) == "Gesamt:");
