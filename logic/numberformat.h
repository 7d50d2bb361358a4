#pragma once

#include <string>
#include <string_view>

// Numbers as the student sees them. The decimal separator comes from the caller (the program
// takes it from the user's locale), never from the process's C locale. Both take any finite
// double; infinities and NaN never arise in the exercise and are not numbers a student could
// check.

// Plain decimal text with at most 15 significant digits and no trailing zeros: 12, 1,5, 0. From
// the sixteenth digit on, whole numbers show zeros: 1234567890123456789 gives 1234567890123460000.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

// Rounded to two decimals, at least one digit before the separator: 12,00, -2,59, 0,98.
std::string FormatFixed2(double value, std::string_view decimalSeparator);
