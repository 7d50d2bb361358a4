/*
 * Decodes by the lead byte, which fixes the length and the smallest code point allowed; any
 * failure returns length 1, so a caller can step on by one byte.
 */
#include "logic/utf8.h"

// Reads the first byte unchecked, so the text must not be empty.
Utf8Character readUtf8Character(std::string_view text)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byteAt(0);
    if (lead < 0x80)
        return { 1, lead };
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // C0 and C1 are left out, as they could only start overlong forms.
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
        const unsigned next = byteAt(i);
        if ((next & 0xC0) != 0x80)
            return { 1, std::nullopt };
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    if (codePoint < smallest || codePoint > 0x10FFFF
        || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return { 1, std::nullopt };
    return { length, codePoint };
}
