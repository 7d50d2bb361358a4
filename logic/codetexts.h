#pragma once

#include "exercisecode.h"
#include "texts.h"

#include <array>
#include <cstddef>
#include <string_view>

// What the program says about a code that names no exercise.
inline std::string_view codeProblemText(CodeProblem problem)
{
    constexpr std::array kTexts { TextId::CodeUnknownCharacter, TextId::CodeWrongLength,
        TextId::CodeWrongCheckCharacter, TextId::CodeNumberOutOfRange };
    return textFor(kTexts[static_cast<std::size_t>(problem)]);
}
