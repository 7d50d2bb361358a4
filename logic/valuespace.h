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

// Every choice of the five resistances, of the three sources, and so every possible exercise.
inline constexpr std::uint32_t kResistanceChoices = choicesOf(kE6Count, kResistorCount);
inline constexpr std::uint32_t kSourceChoices = choicesOf(kSourceValueCount, kSourceCount);
inline constexpr std::uint32_t kExerciseNumberCount = kResistanceChoices * kSourceChoices;
