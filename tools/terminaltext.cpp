#include "terminaltext.h"

#include <cstdio>
#include <optional>

namespace {

// The longest argument shown whole, in bytes of the given text.
constexpr std::size_t kLongestArgument = 32;

// One character of the text as read: a well-formed UTF-8 sequence with its code point, or a
// single byte that is not part of one.
struct Unit
{
    std::size_t length;
    std::optional<char32_t> codePoint;
};

unsigned byteAt(std::string_view text, std::size_t i)
{
    // Without the cast a signed char 0xff would widen to 0xffffffff and overflow the two digits of
    // the escape.
    return static_cast<unsigned char>(text[i]);
}

// The character at the start of text, which is not empty. Overlong forms, surrogates and code
// points past U+10FFFF are ill-formed, as are sequences cut short.
Unit readUnit(std::string_view text)
{
    const unsigned lead = byteAt(text, 0);
    if (lead < 0x80)
        return { 1, lead };
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return { 1, std::nullopt };
    }
    if (text.size() < length)
        return { 1, std::nullopt };
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned next = byteAt(text, i);
        if ((next & 0xC0) != 0x80)
            return { 1, std::nullopt };
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF
        || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return { 1, std::nullopt };
    return { length, codePoint };
}

bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

bool isEscapedCodePoint(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendByteEscape(std::string& out, unsigned byte)
{
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

void appendCodePointEscape(std::string& out, char32_t c)
{
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%X}", static_cast<unsigned>(c));
    out += escape;
}

// The text up to limit bytes, escaped; whether it was cut.
bool appendEscaped(
    std::string& out, std::string_view text, bool doubleBackslashes, std::size_t limit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const Unit unit = readUnit(text.substr(i));
        if (i + unit.length > limit)
            return true;
        if (!unit.codePoint || isControl(*unit.codePoint))
            appendByteEscape(out, byteAt(text, i));
        else if (isEscapedCodePoint(*unit.codePoint))
            appendCodePointEscape(out, *unit.codePoint);
        else if (doubleBackslashes && *unit.codePoint == '\\')
            out += "\\\\";
        else
            out += text.substr(i, unit.length);
        i += unit.length;
    }
    return false;
}

} // namespace

std::string terminalText(std::string_view text)
{
    std::string out;
    appendEscaped(out, text, false, text.size());
    return out;
}

std::string quotedArgument(std::string_view text, char quote)
{
    std::string out(1, quote);
    const bool cut = appendEscaped(out, text, true, kLongestArgument);
    out += quote;
    if (cut)
        out += "...";
    return out;
}
