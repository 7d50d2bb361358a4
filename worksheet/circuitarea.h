#pragma once

#include "circuitshapes.h"
#include "twips.h"

// The part of Form1's client area, in twips, that holds the circuit and its value labels; the
// result table's headings to the right of it are left out. Paper and quiz pictures show this.
inline constexpr TwipsRect kCircuitArea { .left = 300, .top = 1400, .width = 4600, .height = 3900 };

// The drawing's logical units in twips, scaled separately in x and y as on Form1.
inline constexpr double kTwipsPerUnitX = kClientWidthTwips / circuit::kWidth;
inline constexpr double kTwipsPerUnitY = kClientHeightTwips / circuit::kHeight;
