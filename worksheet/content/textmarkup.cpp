/*
 * Turns text and bytes into characters that can stand inside markup: escapedMarkup swaps five
 * special characters for entities, and base64 writes three bytes as four characters.
 */
#include "worksheet/content/textmarkup.h"

#include <array>
#include <cstdint>

std::string escapedMarkup(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            // By number, since HTML 4 does not define the name apos.
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string base64(std::string_view bytes)
{
    constexpr std::string_view kDigits
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Not size() - 2, which is unsigned and would wrap below two bytes. "Man" gives the digits 19,
    // 22, 5, 46: "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        // Through unsigned char, or a negative char would set the bits above its own.
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                << 16
            | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8
            | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kDigits[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // The missing bytes count as zero bits and show as '=': "M" gives "TQ==", "Ma" gives "TWE=".
    if (rest > 0) {
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += rest == 2 ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}
