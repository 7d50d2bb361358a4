#pragma once

#include "logic/exercisecode.h"
#include "scene/texts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What the program says about a code that names no exercise.
inline std::string_view codeProblemText(CodeProblem problem, Language language)
{
    constexpr std::array kTexts { TextId::CodeUnknownCharacter, TextId::CodeWrongLength,
        TextId::CodeWrongCheckCharacter, TextId::CodeNumberOutOfRange,
        TextId::CodeNumberBetweenCircuits };
    static_assert(kTexts.size() == kCodeProblemCount);
    return textFor(kTexts[static_cast<std::size_t>(problem)], language);
}

// The same for the code as typed: a character that no code holds is named with its place, and
// one that only looks like a character of a code is told so.
std::string codeProblemMessage(std::string_view typed, CodeProblem problem, Language language);
