/*
 * Compares the decimal functions' text, character for character, with std::to_chars in fixed,
 * scientific and general notation over thousands of doubles. That reference settles ties to even,
 * so the mode that sends ties away from zero is checked against a table of written-out results
 * instead.
 */
#include "logic/decimaldigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The standard library's own conversion, which rounds the exact value to nearest, ties to even.
std::string Standard(double value, std::chars_format format, int precision)
{
    // Room for the longest text asked for: the largest double has 309 digits before the point, and
    // a sign, the point and 6 decimals make 317.
    std::array<char, 512> text {};
    const auto end
        = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    EXPECT_EQ(end.ec, std::errc {});
    return std::string(text.data(), end.ptr);
}

// Doubles of every kind: any bit pattern, numbers as the exercise has them, exact ties at every
// place the tests round at, and the ends of the range.
std::vector<double> Samples()
{
    // The fixed seed repeats the same samples on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261219);
    std::vector<double> values { 0.0, -0.0, 0x1p-1074, -0x1p-1074, 0x1p-1022,
        1.7976931348623157e308, 0.5, 1.5, 2.5, 9.5, 0.125, 0.375, -2.375, 999.9999999999999,
        9.9999999999999995, 1e15, 1e16, 123456789012345678.0, 0.001, 0.0001, 0.00001, 1e-5,
        9.9995e-5 };
    for (int i = 0; i < 4000; ++i) {
        // Random bits can also spell a NaN or an infinity; those are dropped, so this loop may add
        // fewer than 4000 values.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any))
            values.push_back(any);
    }
    std::uniform_int_distribution<std::int64_t> whole(-99'999'999, 99'999'999);
    for (int i = 0; i < 4000; ++i)
        values.push_back(static_cast<double>(whole(random)) / std::pow(10.0, i % 10));
    // Divides by 2 up to 4096. Such a quotient is exact in binary, which is how real ties arise: 1
    // / 8 is 0.125, halfway between 0.12 and 0.13.
    for (int i = 0; i < 4000; ++i)
        values.push_back(static_cast<double>(whole(random)) / (1 << (1 + i % 12)));
    return values;
}

TEST(DecimalDigits, RoundLikeTheStandardLibraryForEveryKindOfDouble)
{
    for (const double value : Samples()) {
        for (const int decimals : { 0, 1, 2, 3, 6 }) {
            ASSERT_EQ(decimal::Fixed(value, decimals),
                Standard(value, std::chars_format::fixed, decimals))
                << std::hexfloat << value << " with " << decimals << " decimals";
        }
        for (const int digits : { 0, 1, 5, 14, 16 }) {
            ASSERT_EQ(decimal::Scientific(value, digits),
                Standard(value, std::chars_format::scientific, digits))
                << std::hexfloat << value << " with " << digits << " fraction digits";
        }
        // General notation picks fixed or scientific by the exponent after rounding: 9.9995e-5 at
        // 2 digits becomes 1.0e-4 and is written 0.0001, while at 6 digits it stays 9.9995e-05.
        for (const int digits : { 1, 2, 6, 10, 15, 17 }) {
            ASSERT_EQ(decimal::General(value, digits),
                Standard(value, std::chars_format::general, digits))
                << std::hexfloat << value << " with " << digits << " significant digits";
        }
    }
}

struct AwayCase
{
    double value;
    int decimals;
    const char* text;
};

// Exact ties go away from zero; everything else rounds by its true value, as to the nearest.
const AwayCase kAwayCases[] = {
    { 0.125, 2, "0.13" },
    { -0.125, 2, "-0.13" },
    { 2.5, 0, "3" },
    { -3.5, 0, "-4" },
    { 0.5, 0, "1" },
    { 0.0625, 3, "0.063" },
    { 9.995, 2, "9.99" }, // 9.9949999999999992184029906638897955417633056640625
    { 99.875, 2, "99.88" },
    { 999.995, 2, "1000.00" }, // 999.9950000000000045474735088646411895751953125
    { 562949953421312.125, 2, "562949953421312.13" },
    { 0.004, 2, "0.00" },
    { -0.005, 2, "-0.01" }, // -0.005000000000000000104083408558608425664715468883514404296875
    { 0.0, 2, "0.00" },
};

TEST(DecimalDigits, TiesAwayFromZero)
{
    // With ties to even the first case would give 0.12 instead of 0.13.
    for (const AwayCase& c : kAwayCases) {
        EXPECT_EQ(decimal::Fixed(c.value, c.decimals, decimal::Ties::AwayFromZero), c.text)
            << c.value << " with " << c.decimals << " decimals";
    }
}

} // namespace
