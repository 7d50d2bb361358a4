#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character at the start of a UTF-8 text, which is not empty: a well-formed sequence with its
// code point, or a single byte that starts none (overlong forms, surrogates, code points past
// U+10FFFF and sequences cut short are ill-formed), with no code point.
struct Utf8Character
{
    std::size_t length;
    std::optional<char32_t> codePoint;
};

Utf8Character readUtf8Character(std::string_view text);
