#pragma once

#include <array>
#include <string_view>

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
