#include "logic/numberformat.h"

#include "logic/decimaldigits.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace {

// A text that reads as zero is shown without a sign: a student should not see "-0" or "-0,00".
bool isSignedZero(std::string_view text)
{
    if (text.empty() || text.front() != '-')
        return false;
    return text.find_first_not_of("0.", 1) == std::string_view::npos;
}

std::string withSeparator(std::string_view text, std::string_view decimalSeparator)
{
    if (isSignedZero(text))
        text.remove_prefix(1);
    std::string out;
    out.reserve(text.size() + decimalSeparator.size());
    for (const char c : text) {
        if (c == '.')
            out += decimalSeparator;
        else
            out += c;
    }
    return out;
}

} // namespace

std::string FormatGeneral(double value, std::string_view decimalSeparator)
{
    assert(std::isfinite(value));
    if (value == 0.0)
        return "0"; // a negative zero too
    // Rounded to 15 significant digits, "-d.dddddddddddddde+x", then written out in plain
    // decimal: the digits never go further than the fifteenth, whatever the exponent.
    const std::string scientific = decimal::Scientific(value, 14);
    std::string_view text(scientific);
    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits(1, text.front());
    digits.append(text.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(
        text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

    if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return out;
    }
    out += std::string_view(digits).substr(0, whole);
    out += decimalSeparator;
    out += std::string_view(digits).substr(whole);
    return out;
}

std::string FormatFixed2(double value, std::string_view decimalSeparator)
{
    assert(std::isfinite(value));
    // A value exactly half-way between two hundredths rounds away from zero, as taught in school.
    return withSeparator(decimal::Fixed(value, 2, decimal::Ties::AwayFromZero), decimalSeparator);
}
