/*
 * Makes text harmless to display by walking it one UTF-8 unit at a time and copying, doubling or
 * escaping each. Both public functions share that walk and differ in the byte limit, the quotes
 * and the treatment of backslashes.
 */
#include "logic/terminaltext.h"

#include "logic/utf8.h"

#include <cstdio>
#include <optional>

namespace {

// The longest argument shown whole, in bytes of the given text.
constexpr std::size_t kLongestArgument = 32;

unsigned byteAt(std::string_view text, std::size_t i)
{
    // Where char is signed, a direct conversion would turn 0xff into a huge number instead of 255.
    return static_cast<unsigned char>(text[i]);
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
    // Backslash, x, two digits and the terminating null fill the five bytes exactly.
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
        const Utf8Character unit = readUtf8Character(text.substr(i));
        // The limit counts bytes read, not escapes written: with 32 allowed and 31 used, a
        // two-byte character is left out whole.
        if (i + unit.length > limit)
            return true;
        // Both cases are one byte long, so the byte at i is the whole unit.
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
    // With the text's own size as limit nothing is cut, so the result is not needed.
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
