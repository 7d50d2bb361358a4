#pragma once

#include "scene/exerciseshape.h"

#include <array>
#include <cstdint>

// The values an exercise is drawn from. A new exercise, a code and the exercise it names, and the
// check that an exercise has a code all take them from here.

// The resistances in kOhm, the E6 series: an exercise names each by its position, 0 to 5.
inline constexpr std::array<double, 6> kE6Series { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };
inline constexpr int kE6Count = static_cast<int>(kE6Series.size());

// The sources' values: whole mA for the current source, whole V for the voltage sources.
inline constexpr int kLowestSourceValue = 1;
inline constexpr int kHighestSourceValue = 24;
inline constexpr int kSourceValueCount = kHighestSourceValue - kLowestSourceValue + 1;

// In how many ways count things can each take one of values values.
constexpr std::uint32_t choicesOf(int values, int count)
{
    std::uint32_t choices = 1;
    for (int i = 0; i < count; ++i)
        choices *= static_cast<std::uint32_t>(values);
    return choices;
}

// Every choice of the five resistances and the three sources: every exercise on a circuit that
// has them all. Each circuit's exercises take a block of this many numbers, whatever it has, so
// that circuit 1's numbers are the ones its codes have always had.
inline constexpr std::uint32_t kResistanceChoices = choicesOf(kE6Count, kResistorCount);
inline constexpr std::uint32_t kSourceChoices = choicesOf(kSourceValueCount, kSourceCount);
inline constexpr std::uint32_t kCircuitNumberBlock = kResistanceChoices * kSourceChoices;
