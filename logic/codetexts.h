#pragma once

#include "exercisecode.h"

#include <array>
#include <string_view>

// What the program says about a code that names no exercise, one text per problem, in the order
// of CodeProblem.
inline constexpr std::array<std::string_view, 4> kCodeProblemTexts {
    "Der Code enthält ein Zeichen, das in Codes nicht vorkommt: erlaubt sind die Ziffern "
    "0 bis 9 und die Buchstaben außer U.",
    "Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWE; Bindestriche und Leerzeichen "
    "zählen nicht mit.",
    "Das Prüfzeichen am Ende passt nicht zum Code: vermutlich ist ein Zeichen vertippt oder "
    "vertauscht.",
    "Zu diesem Code gibt es keine Aufgabe: er liegt außerhalb der Aufgaben, die das Programm "
    "stellt.",
};

constexpr std::string_view codeProblemText(CodeProblem problem)
{
    return kCodeProblemTexts[static_cast<std::size_t>(problem)];
}

// The word before a code wherever one is shown: "Code 042Z-CWE".
inline constexpr std::string_view kCodeLabel = "Code";
