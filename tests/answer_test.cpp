/*
 * Runs typed answers through parseAnswer and checks the problem it names and, for a readable
 * number, the value it returns. Tables of literals hold the expectations, and a loop in each
 * table's test walks the rows with non-fatal checks, so one failing row does not hide the next. A
 * second table passes parseAnswer the decimal separator that the numbers on screen use, and
 * isTypeableSeparator is checked for which separators qualify. The last table gives
 * matchesWithinTolerance pairs on both sides of its limit.
 */
#include "logic/answer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// A row that leaves out the last two members expects no unit and no decimals, as "12" does.
struct AnswerCase
{
    const char* typed;
    AnswerProblem problem;
    double value; // in mA, when problem is None
    // A number without a unit counts as milliamperes: "-0,00259" stays -0.00259, while "-0,00259
    // A" becomes -2.59.
    AnswerUnit unit = AnswerUnit::None;
    // Digits typed after the separator, counted before the unit is converted: "-0,00259 A" has 5
    // although its value is -2.59. "5," has none.
    int decimals = 0;
};

using U = AnswerUnit;

const AnswerCase kAnswers[] = {
    { "-2,59", AnswerProblem::None, -2.59, U::None, 2 },
    { "-2.59", AnswerProblem::None, -2.59, U::None, 2 },
    { "12", AnswerProblem::None, 12.0 },
    { "+0,98", AnswerProblem::None, 0.98, U::None, 2 },
    { "  - 2,59  ", AnswerProblem::None, -2.59, U::None, 2 },
    { "-2,59mA", AnswerProblem::None, -2.59, U::MilliAmpere, 2 },
    { "-2,59 MA", AnswerProblem::None, -2.59, U::MilliAmpere, 2 },
    { "0,49 ma", AnswerProblem::None, 0.49, U::MilliAmpere, 2 },
    { "12 mA ", AnswerProblem::None, 12.0, U::MilliAmpere },
    { ",5", AnswerProblem::None, 0.5, U::None, 1 },
    { "5,", AnswerProblem::None, 5.0 },
    { "0", AnswerProblem::None, 0.0 },
    { "-0,00259", AnswerProblem::None, -0.00259, U::None, 5 },
    { "\u22122,59", AnswerProblem::None, -2.59, U::None, 2 }, // the typographic minus
    { "\u00a0-9,41\u00a0mA", AnswerProblem::None, -9.41, U::MilliAmpere, 2 }, // no-break spaces
    { "007", AnswerProblem::None, 7.0 },
    { "", AnswerProblem::Empty, 0 },
    { "   ", AnswerProblem::Empty, 0 },
    { "\t", AnswerProblem::Empty, 0 },
    { "1.234,5", AnswerProblem::GroupSeparator, 0 },
    { "1,234.5", AnswerProblem::GroupSeparator, 0 },
    { "1 234", AnswerProblem::GroupSeparator, 0 },
    { "1'234", AnswerProblem::GroupSeparator, 0 },
    { "1\u202f234,5", AnswerProblem::GroupSeparator, 0 },
    { "1,2,3", AnswerProblem::TwoSeparators, 0 },
    { "1..2", AnswerProblem::TwoSeparators, 0 },
    { "1.234.567", AnswerProblem::TwoSeparators, 0 },
    { "-0,00259 A", AnswerProblem::None, -2.59, U::Ampere, 5 },
    { "-0,00259a", AnswerProblem::None, -2.59, U::Ampere, 5 },
    { "2590 \u00b5A", AnswerProblem::None, 2.59, U::MicroAmpere }, // the micro sign
    { "2590 \u03bcA", AnswerProblem::None, 2.59, U::MicroAmpere }, // the Greek mu
    { "-980 uA", AnswerProblem::None, -0.98, U::MicroAmpere },
    { "-980 UA", AnswerProblem::None, -0.98, U::MicroAmpere },
    { "-1,4", AnswerProblem::None, -1.4, U::None, 1 },
    { "A", AnswerProblem::NotANumber, 0 },
    { "-\u0662,\u0665\u0669", AnswerProblem::LookAlikeDigits, 0 }, // Arabic-Indic
    { "\u06f1\u06f2", AnswerProblem::LookAlikeDigits, 0 }, // extended Arabic-Indic
    { "-\uff12,\uff15\uff19 mA", AnswerProblem::LookAlikeDigits, 0 }, // full-width
    { "\u00b5A", AnswerProblem::NotANumber, 0 },
    { "12 \u00b5", AnswerProblem::Letters, 0 },
    { "12 kA", AnswerProblem::Letters, 0 },
    { "12 mmA", AnswerProblem::Letters, 0 },
    { "12 mV", AnswerProblem::Letters, 0 },
    { "1e3", AnswerProblem::Letters, 0 },
    { "abc", AnswerProblem::Letters, 0 },
    { "12 mAh", AnswerProblem::Letters, 0 },
    { "mA 12", AnswerProblem::Letters, 0 },

    { "zwölf", AnswerProblem::Letters, 0 },
    { "mA", AnswerProblem::NotANumber, 0 },
    { "-", AnswerProblem::NotANumber, 0 },
    { ",", AnswerProblem::NotANumber, 0 },
    { "--5", AnswerProblem::NotANumber, 0 },
    { "5-", AnswerProblem::NotANumber, 0 },
    { "+-5", AnswerProblem::NotANumber, 0 },
    { "1/2", AnswerProblem::NotANumber, 0 },
    { "12 ,5", AnswerProblem::NotANumber, 0 },
    { "(5)", AnswerProblem::NotANumber, 0 },
    { "\u2248 5", AnswerProblem::NotANumber, 0 },
};

TEST(AnswerParser, ReadsNumbersAndNamesWhatIsWrongWithTheRest)
{
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + '"');
        const ParsedAnswer parsed = parseAnswer(c.typed);
        EXPECT_EQ(parsed.problem, c.problem);
        // The 0 in the rows that name a problem is only a filler; nothing compares it.
        if (c.problem == AnswerProblem::None) {
            // Converted from A or µA, the value is the nearest double to the product.
            EXPECT_DOUBLE_EQ(parsed.value, c.value);
            EXPECT_EQ(parsed.unit, c.unit);
            EXPECT_EQ(parsed.decimals, c.decimals);
        }
    }
}

// There is no unit member, so the "mA" row checks only that the unit does not disturb the reading.
struct ShownSeparatorCase
{
    const char* typed;
    const char* shown;
    AnswerProblem problem;
    double value = 0.0;
    int decimals = 0;
};

// Two bytes in UTF-8, which is why a separator is handled as a string and not as a single char.
constexpr const char* kArabic = "\u066b"; // ARABIC DECIMAL SEPARATOR

// The shown separator is accepted in addition to comma and point, not in their place. Mixed with a
// point it makes a group separator, and it is NotANumber where another separator or none is shown.
const ShownSeparatorCase kShownSeparators[] = {
    { "-2\u066b59", kArabic, AnswerProblem::None, -2.59, 2 },
    { "\u066b5 mA", kArabic, AnswerProblem::None, 0.5, 1 },
    { "-2,59", kArabic, AnswerProblem::None, -2.59, 2 },
    { "-2.59", kArabic, AnswerProblem::None, -2.59, 2 },
    { "1.234\u066b5", kArabic, AnswerProblem::GroupSeparator },
    { "1\u066b2\u066b3", kArabic, AnswerProblem::TwoSeparators },
    { "-2\u066b59", ",", AnswerProblem::NotANumber },
    { "-2\u066b59", "", AnswerProblem::NotANumber },
    { "-2,59", ".", AnswerProblem::None, -2.59, 2 },
    // A separator that reads as something else is not taken.
    { "2-59", "-", AnswerProblem::NotANumber },
    { "2 59", " ", AnswerProblem::GroupSeparator },
};

TEST(AnswerParser, ReadsTheSeparatorTheNumbersShowBesideCommaAndPoint)
{
    for (const ShownSeparatorCase& c : kShownSeparators) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\" with \"" + c.shown + '"');
        const ParsedAnswer parsed = parseAnswer(c.typed, c.shown);
        EXPECT_EQ(parsed.problem, c.problem);
        if (c.problem == AnswerProblem::None) {
            EXPECT_DOUBLE_EQ(parsed.value, c.value);
            EXPECT_EQ(parsed.decimals, c.decimals);
        }
    }
}

TEST(AnswerParser, TakesAsSeparatorOnlyWhatCanBeTypedBack)
{
    // The refused entries either already mean something in an answer (digit, sign, letter,
    // grouping space or apostrophe) or are control characters, direction marks or broken UTF-8.
    // "\xd9" is the first byte of kArabic alone.
    const std::pair<const char*, bool> cases[] = {
        { ",", true }, { ".", true }, { kArabic, true }, { "\u00b7", true }, // middle dot
        { "", false }, { "5", false }, { "-", false }, { "+", false },
        { "\u2212", false }, // minus sign
        { "a", false }, { "\u00b5", false }, // micro sign
        { " ", false }, { "'", false }, { "\n", false }, { "\x7f", false },
        { "\xc2\x9b", false }, // a C1 control
        { "\u202e", false }, // right-to-left override
        { "\u200f", false }, // right-to-left mark
        { "\xff", false }, // no UTF-8
        { "\xd9", false }, // cut short
    };
    for (const auto& [separator, typeable] : cases)
        EXPECT_EQ(isTypeableSeparator(separator), typeable) << '"' << separator << '"';
}

TEST(AnswerParser, ReadsAHugeNumberAsAHugeNumber)
{
    const ParsedAnswer parsed = parseAnswer(std::string(400, '9'));
    EXPECT_EQ(parsed.problem, AnswerProblem::None);
    // 400 nines exceed the largest double, about 1.8e308, so this bound accepts infinity as well
    // as a clamped value.
    EXPECT_GT(parsed.value, 1e300);
    EXPECT_NEAR(parseAnswer("0," + std::string(30, '0') + "1").value, 1e-31, 1e-45);
    // Compared exactly: 1e25 has no exact double, so the parser must round correctly, where
    // repeated multiplication by ten could end on a neighbouring value.
    EXPECT_EQ(parseAnswer("1" + std::string(25, '0')).value, 1e25);
}

struct ToleranceCase
{
    double typed;
    // The percentage is taken from this value, so the two arguments are not interchangeable. Up to
    // 1 mA the fixed 0.01 is the larger limit: 0.501 is 0.0108 off 0.490196 and fails. Against
    // 24.0 the limit is 0.24, so 24.24 still matches.
    double right;
    bool matches;
};

// At most 0.01 mA off, or 1 % of the right value where that is more.
const ToleranceCase kTolerances[] = {
    { -2.59, -2.588235, true }, { -2.58, -2.588235, true },
    { -2.61, -2.588235, true }, // 1 % of 2.59 is 0.0259
    { -2.62, -2.588235, false }, { 0.0, 0.004, true }, { 0.01, 0.0, true }, { 0.011, 0.0, false },
    { -0.011, 0.0, false }, { 0.49, 0.490196, true }, { 0.5, 0.490196, true },
    { 0.501, 0.490196, false }, { 24.24, 24.0, true }, { 24.25, 24.0, false },
    { 12.0 - 2.59 - 9.42, 0.0, true }, // exactly 0,01 in decimals, a hair above it in binary
};

TEST(AnswerTolerance, IsOneHundredthOfAMilliampereOrOnePercent)
{
    // The rows exactly on the limit need a little slack for binary rounding in
    // matchesWithinTolerance; a bare comparison with 0.01 would reject 12.0 - 2.59 - 9.42.
    for (const ToleranceCase& c : kTolerances)
        EXPECT_EQ(matchesWithinTolerance(c.typed, c.right), c.matches)
            << c.typed << " against " << c.right;
}

} // namespace
