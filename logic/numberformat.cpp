#include "numberformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Large enough for any finite double in fixed notation with the precisions used below.
using Buffer = std::array<char, 400>;

std::string_view fixed(Buffer& buffer, double value, int precision)
{
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
    return { buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()) };
}

// Decimal exponent of value once it is rounded to 15 significant digits.
int decimalExponent(double value)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    const char* exponent = buffer.data();
    while (exponent < result.ptr && *exponent != 'e')
        ++exponent;
    int power = 0;
    std::from_chars(exponent + 1 + (exponent[1] == '+'), result.ptr, power);
    return power;
}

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
    if (value == 0.0)
        value = 0.0; // drops the sign of a negative zero
    const int precision = value == 0.0 ? 0 : std::max(0, 14 - decimalExponent(value));
    Buffer buffer;
    std::string_view text = fixed(buffer, value, precision);
    if (text.find('.') != std::string_view::npos) {
        text.remove_suffix(text.size() - 1 - text.find_last_not_of('0'));
        if (text.back() == '.')
            text.remove_suffix(1);
    }
    return withSeparator(text, decimalSeparator);
}

std::string FormatFixed2(double value, std::string_view decimalSeparator)
{
    // A value exactly half-way between two hundredths (an odd multiple of 1/8, since only those
    // are exact in binary) rounds away from zero, as taught in school; std::to_chars alone
    // would round it to even. Multiplying by 8 is exact, so the test is too.
    const double eighths = value * 8.0;
    if (std::isfinite(value) && eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) != 0.0)
        value = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
    Buffer buffer;
    return withSeparator(fixed(buffer, value, 2), decimalSeparator);
}
