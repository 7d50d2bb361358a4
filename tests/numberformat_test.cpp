/*
 * One table of doubles drives both tests here: each row holds a value, a decimal separator and the
 * two texts expected for it. GeneralShowsAtMostFifteenDigitsWithoutTrailingZeros reads the first
 * text, FixedTwoShowsExactlyTwoDecimals the second. A new row therefore needs both texts, even
 * when it is about one format only.
 */
#include "logic/numberformat.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <string>

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The expected texts are std::string because some rows join them from pieces, such as 15 digits
// and 294 zeros.
struct FormatCase
{
    const char* name;
    double value;
    const char* separator;
    std::string general;
    std::string fixed2;
};

// The largest double, 2^1024 - 2^971, written out exactly.
const std::string kLargestDouble
    = "1797693134862315708145274237317043567980705675258449965989174768"
      "0315726078002853876058955863276687817154045895351438246423432132"
      "6889464182768467546703537516986049910576551282076245490090389328"
      "9440758685084551339423045832369032229481658085593321233482747978"
      "26204144723168738177180919299881250404026184124858368";

// kLargestDouble has to stand above this table, whose last rows are built from it at start-up.
// 0.125 is exact in binary, so it is a true tie and gives 0,13; 1.005 is stored slightly below its
// decimal text and gives 1,00.
const FormatCase kCases[] = {
    { "WholeNumber", 12.0, ",", "12", "12,00" },
    { "OneDecimal", 1.5, ",", "1,5", "1,50" },
    { "OneKiloOhmHasNoDecimals", 1.0, ",", "1", "1,00" },
    { "SixPointEight", 6.8, ",", "6,8", "6,80" },
    { "Zero", 0.0, ",", "0", "0,00" },
    { "NegativeZeroHasNoSign", -0.0, ",", "0", "0,00" },
    { "NegativeRoundsUp", -2.588, ",", "-2,588", "-2,59" },
    { "BelowOne", 0.98, ",", "0,98", "0,98" },
    { "NegativeBelowOne", -0.4901960784313725, ",", "-0,490196078431372", "-0,49" },
    { "PointSeparator", 2.2, ".", "2.2", "2.20" },
    { "PointSeparatorNegative", -8.92156862745098, ".", "-8.92156862745098", "-8.92" },
    { "LongSeparator", 4.7, "\xd9\xab",
        "4\xd9\xab"
        "7",
        "4\xd9\xab"
        "70" },
    { "FifteenSignificantDigits", 1.0 / 3.0, ",", "0,333333333333333", "0,33" },
    { "FifteenDigitsRoundUpIntoNewDigit", 999.9999999999999, ",", "1000", "1000,00" },
    { "LargeWithoutExponent", 1.5e20, ",", "150000000000000000000", "150000000000000000000,00" },
    { "SmallWithoutExponent", 1.25e-7, ",", "0,000000125", "0,00" },
    { "TinyNegativeRoundsToUnsignedZero", -0.004, ",", "-0,004", "0,00" },
    { "ExactTieRoundsAwayFromZero", 0.125, ",", "0,125", "0,13" },
    { "NegativeExactTieRoundsAwayFromZero", -2.375, ",", "-2,375", "-2,38" },
    { "NearTieRoundsByItsTrueValue", 1.005, ",", "1,005", "1,00" },
    { "SinglePrecisionValue", static_cast<double>(-9.411765F), ",", "-9,41176509857178", "-9,41" },
    { "SixteenDigitsRoundToFifteen", 1234567890123456.75, ",", "1234567890123460",
        "1234567890123456,75" },
    { "NineteenDigitsRoundToFifteenThenZeros", 1234567890123456768.0, ",", "1234567890123460000",
        "1234567890123456768,00" },
    { "LargestDouble", DBL_MAX, ",", "179769313486232" + std::string(294, '0'),
        kLargestDouble + ",00" },
    { "MostNegativeDouble", -DBL_MAX, ".", "-179769313486232" + std::string(294, '0'),
        "-" + kLargestDouble + ".00" },
    { "LargeTieStillRoundsAwayFromZero", 562949953421312.125, ",", "562949953421312",
        "562949953421312,13" },
    { "SmallestDouble", 0x1p-1074, ",", "0," + std::string(323, '0') + "494065645841247", "0,00" },
};

// GoogleTest finds this overload by its argument type and shows the name in place of the struct's
// raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberFormat : public testing::TestWithParam<FormatCase>
{ };

// Only zeros behind the separator are dropped: 12.0 gives "12", but 1.5e20 keeps the zeros of its
// whole part.
TEST_P(NumberFormat, GeneralShowsAtMostFifteenDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, GetParam().separator), GetParam().general);
}

// The decimals come from the full value, not from the fifteen digits of the general form:
// 1234567890123456.75 keeps its ",75".
TEST_P(NumberFormat, FixedTwoShowsExactlyTwoDecimals)
{
    EXPECT_EQ(FormatFixed2(GetParam().value, GetParam().separator), GetParam().fixed2);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberFormat, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

} // namespace
