#pragma once

#include <array>

// The values an exercise is drawn from. A new exercise, a code and the exercise it names, and the
// check that an exercise has a code all take them from here.

// The resistances in kOhm, the E6 series: an exercise names each by its position, 0 to 5.
inline constexpr std::array<double, 6> kE6Series { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };
