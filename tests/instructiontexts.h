#pragma once

#include <array>
#include <string_view>

// The fixed wording the tests expect, written out here rather than taken from the program's text
// table.

// The captions of the step buttons Label1(0..4).
inline constexpr std::array<std::string_view, 5> kStepButtonCaptions {
    "Schritt 1",
    "Schritt 2",
    "Schritt 3",
    "Gesamt",
    "Wiederholen",
};

// What text1 says after each of the four steps: a heading, a carriage return, the instruction.
inline constexpr std::array<std::string_view, 4> kInstructionTexts {
    "1. Schritt:\rSpannungsquellen 1 und 2 durch Kurzschlüsse ersetzen, durch Stromquelle  "
    "hervorgerufene Teilströme ausrechnen.",
    "2. Schritt:\rStromquelle durch Trennung und Spannungsquelle 2 durch Kurzschluss ersetzen, "
    "durch Spannungsquelle 1 hervorgerufene Teilströme ausrechnen.",
    "3. Schritt:\rStromquelle durch Trennung und Spannungsquelle 1 durch Kurzschluss ersetzen, "
    "durch Spannungsquelle 2 hervorgerufene Teilströme ausrechnen.",
    "4. Schritt:\rTeilströme addieren.",
};
