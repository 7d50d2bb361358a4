#pragma once

#include "scene/exerciseshape.h"

#include <array>
#include <cstddef>
#include <string_view>

// The self-check mode's first part of a step: before its currents, the student replaces each
// idle source (kSourceCount, numbered as E).

// What the student chose for a source: nothing yet, a short circuit or an open circuit.
enum class Replacement { None, Short, Open };
inline constexpr std::size_t kReplacementCount = static_cast<std::size_t>(Replacement::Open) + 1;

// Every choice, in the enum's order.
inline constexpr std::array kReplacements { Replacement::None, Replacement::Short,
    Replacement::Open };
static_assert(kReplacements.size() == kReplacementCount);
static_assert([] {
    for (std::size_t i = 0; i < kReplacements.size(); ++i) {
        if (kReplacements[i] != static_cast<Replacement>(i))
            return false;
    }
    return true;
}());

// The verdict on one idle source's choice. Opened: a voltage source opened; Shorted: the current
// source short-circuited.
enum class ReplacementKind { Correct, Empty, Opened, Shorted };
inline constexpr std::size_t kReplacementKindCount
    = static_cast<std::size_t>(ReplacementKind::Shorted) + 1;

// An idle voltage source has voltage 0 and acts as a short circuit, an idle current source has
// current 0 and acts as an open circuit.
constexpr Replacement rightReplacement(int source)
{
    return source == 0 ? Replacement::Open : Replacement::Short;
}

constexpr ReplacementKind judgeReplacement(int source, Replacement choice)
{
    if (choice == Replacement::None)
        return ReplacementKind::Empty;
    if (choice == rightReplacement(source))
        return ReplacementKind::Correct;
    return source == 0 ? ReplacementKind::Shorted : ReplacementKind::Opened;
}

// What a click on an idle source chooses next: a short circuit, then an open circuit, then
// nothing again.
constexpr Replacement nextReplacement(Replacement choice)
{
    constexpr std::array kNext { Replacement::Short, Replacement::Open, Replacement::None };
    static_assert(kNext.size() == kReplacementCount);
    return kNext[static_cast<std::size_t>(choice)];
}

// "correct", "empty", "opened", "shorted": the names the replay tool prints.
std::string_view replacementKindName(ReplacementKind kind);

// "none", "short", "open": as the replay tool's events write a choice.
std::string_view replacementName(Replacement choice);
