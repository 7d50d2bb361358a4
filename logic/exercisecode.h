#pragma once

#include "logic/circuits.h"
#include "logic/valuespace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// An exercise's circuit and values as a code of seven characters, shown XXXX-XXX, so that every
// edition, every sheet and every export that is given the same code poses the same exercise
// without sharing anything else. The first six characters are the exercise's number in base 32,
// the seventh a check character that catches a mistyped or swapped character.

// What a code holds: the E6 position of every resistance and the three source values.
struct ExerciseKey
{
    std::array<int, kResistorCount> e6Positions {}; // 0 .. kE6Count - 1: the place in kE6Series
    std::array<int, kSourceCount> sources {}; // kLowestSourceValue .. kHighestSourceValue
    // The circuit's number, 1 .. kCircuitCount. A resistor or source the circuit lacks keeps 0.
    int circuit = 1;

    friend bool operator==(const ExerciseKey&, const ExerciseKey&) = default;
};

// The number of an exercise: (circuit - 1) * kCircuitNumberBlock + its value number, which has
// one base-6 digit per resistor the circuit has (the E6 position, R0 first) and then one base-24
// digit per source in step order (its value - 1). The key's values must lie in their ranges for
// every component the circuit has.
std::uint32_t exerciseNumber(const ExerciseKey& key);

// Every number below this names a circuit's block; numbers past the values a circuit has in its
// block name no exercise.
inline constexpr std::uint64_t kCodeNumberCount
    = std::uint64_t { kCircuitCount } * kCircuitNumberBlock;

// The key of a number, or nothing for a number past the last circuit or in the gap after the
// values of a circuit with fewer components.
std::optional<ExerciseKey> exerciseKey(std::uint64_t number);

// The characters of a code, its hyphen aside.
inline constexpr std::size_t kCodeCharacters = 7;

// The code as shown, for example 042Z-CWS.
std::string exerciseCode(const ExerciseKey& key);

// Why a typed code names no exercise. Each has its own message in codetexts.h.
enum class CodeProblem {
    UnknownCharacter,
    WrongLength,
    WrongCheckCharacter,
    NumberOutOfRange,
    // A number in a circuit's block past the values that circuit has.
    NumberBetweenCircuits,
};
inline constexpr std::size_t kCodeProblemCount
    = static_cast<std::size_t>(CodeProblem::NumberBetweenCircuits) + 1;

// Reads a typed code: case, spaces and hyphens do not matter, I and L read as 1, O as 0.
std::variant<ExerciseKey, CodeProblem> readExerciseCode(std::string_view text);

// A character of a typed code that no code holds: as typed (UTF-8; a byte that starts no
// character stands alone), its code point (U+FFFD for such a byte), its place among the typed
// characters from 1, and whether it merely looks like a character of a code: a Cyrillic or Greek
// letter, a full-width letter or digit, a no-break, thin or zero-width space, a dash or a minus.
struct ForeignCharacter
{
    std::string text;
    char32_t codePoint = 0;
    int position = 0;
    bool lookAlike = false;
};

// The first such character of a typed code, or nothing when each may stand in a code.
std::optional<ForeignCharacter> firstForeignCharacter(std::string_view text);
