#pragma once

#include <string>

// A double written in decimal with a point, rounded from its exact binary value, as std::to_chars
// writes it with a precision; without to_chars' tables of powers, which were more than half of
// the page's WebAssembly module. Every finite double has a finite decimal expansion, and these
// work it out in full, so every result is exactly rounded. Each writes a sign for a negative
// value, a negative zero too, as to_chars does.
namespace decimal {

enum class Ties {
    ToEven, // as to_chars and printf round
    AwayFromZero, // as taught in school
};

// With exactly `decimals` digits after the point (none and no point for 0): 2.59, 12.00, 3.
std::string Fixed(double value, int decimals, Ties ties = Ties::ToEven);

// One digit, the point, `fractionDigits` digits and a signed exponent of at least two digits:
// 1.25000e+03, -4.7e-05.
std::string Scientific(double value, int fractionDigits);

// `significantDigits` significant digits (at least one), in fixed notation where the exponent is
// at least -4 and below that many digits, else in scientific notation; trailing zeros and a bare
// point are dropped: 0.0025, 1e+10, 123.457.
std::string General(double value, int significantDigits);

} // namespace decimal
