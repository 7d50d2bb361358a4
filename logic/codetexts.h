#pragma once

#include "exercisecode.h"

#include <array>
#include <string_view>

// What the program says about a code that names no exercise, one text per problem, in the order
// of CodeProblem.
inline constexpr std::array<std::string_view, 4> kCodeProblemTexts {
    "Der Code enthält ein unzulässiges Zeichen: erlaubt sind 0 bis 9 und A bis Z außer U.",
    "Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWE.",
    "Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder vertauscht.",
    "Zu diesem Code gibt es keine Aufgabe.",
};

constexpr std::string_view codeProblemText(CodeProblem problem)
{
    return kCodeProblemTexts[static_cast<std::size_t>(problem)];
}

// The word before a code wherever one is shown: "Code 042Z-CWE".
inline constexpr std::string_view kCodeLabel = "Code";
