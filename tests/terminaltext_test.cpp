/*
 * Checks how text is made fit to show on a terminal, by one table of inputs run through both
 * functions. terminalText replaces control characters, direction overrides and bytes that are no
 * valid UTF-8 by visible escapes and leaves other text as it is. quotedArgument gives the same
 * escapes between quotes, doubles a backslash and keeps at most 32 of the given bytes, marking a
 * cut with three dots.
 */
#include "logic/terminaltext.h"

#include <gtest/gtest.h>
#include <string>

// The escapes were written out by hand from the UTF-8 tables: each row's bytes and what a
// terminal must be shown instead.

namespace {

struct TerminalRow
{
    const char* name;
    // A std::string rather than a char pointer, so that a row can hold a NUL; NulAndDelete
    // therefore passes its length, 4.
    std::string given;
    std::string shown; // by terminalText
    std::string quoted; // by quotedArgument with its default quote
};

// Puts the row's name in GoogleTest's output in place of the object's bytes.
void PrintTo(const TerminalRow& row, std::ostream* out)
{
    *out << row.name;
}

class TerminalTextTest : public testing::TestWithParam<TerminalRow>
{ };

TEST_P(TerminalTextTest, ShowsWhatTheTerminalMustSee)
{
    EXPECT_EQ(terminalText(GetParam().given), GetParam().shown);
    EXPECT_EQ(quotedArgument(GetParam().given), GetParam().quoted);
}

// The fill constructor of std::string repeats a single character only, while an escape such as
// \x80 is four characters long.
std::string repeated(int count, const std::string& piece)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Rows, TerminalTextTest,
    testing::Values(TerminalRow { "Plain", "load", "load", "'load'" },
        TerminalRow { "Empty", "", "", "''" },
        TerminalRow { "UmlautsStay", "Prüfzeichen ß", "Prüfzeichen ß", "'Prüfzeichen ß'" },
        TerminalRow { "FourByteCharacterStays", "\xf0\x9f\x94\x8c", "\xf0\x9f\x94\x8c",
            "'\xf0\x9f\x94\x8c'" },
        TerminalRow { "LineBreakAndTab", "a\nb\tc", "a\\x0ab\\x09c", "'a\\x0ab\\x09c'" },
        TerminalRow { "EscapeSequence", "\x1b[31mrot", "\\x1b[31mrot", "'\\x1b[31mrot'" },
        TerminalRow {
            "NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "'a\\x00b\\x7f'" },
        TerminalRow { "Backslash", "C:\\x", "C:\\x", "'C:\\\\x'" },
        TerminalRow { "RightToLeftOverride", "ab\xe2\x80\xaetxt.exe", "ab\\u{202E}txt.exe",
            "'ab\\u{202E}txt.exe'" },
        TerminalRow { "LeftToRightEmbedding", "\xe2\x80\xaa", "\\u{202A}", "'\\u{202A}'" },
        TerminalRow { "IsolatesFirstAndLast", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u{2066}x\\u{2069}",
            "'\\u{2066}x\\u{2069}'" },
        // U+202F and U+2065 lie just beside the overrides and isolates and are no such thing.
        TerminalRow { "NeighboursStay", "\xe2\x80\xaf\xe2\x81\xa5", "\xe2\x80\xaf\xe2\x81\xa5",
            "'\xe2\x80\xaf\xe2\x81\xa5'" },
        TerminalRow { "C1ControlIntroducer",
            "\xc2\x9b"
            "2J",
            "\\u{9B}2J", "'\\u{9B}2J'" },
        TerminalRow { "LoneByteFF", "a\xff", "a\\xff", "'a\\xff'" },
        TerminalRow { "StrayContinuationByte", "\x80x", "\\x80x", "'\\x80x'" },
        TerminalRow { "SequenceCutShort", "a\xe2\x80", "a\\xe2\\x80", "'a\\xe2\\x80'" },
        TerminalRow { "LeadByteBeforeAPlainOne", "\xc3x", "\\xc3x", "'\\xc3x'" },
        TerminalRow { "OverlongSlash", "\xc0\xaf", "\\xc0\\xaf", "'\\xc0\\xaf'" },
        TerminalRow {
            "OverlongThreeBytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf", "'\\xe0\\x80\\xaf'" },
        TerminalRow { "Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "'\\xed\\xa0\\x80'" },
        TerminalRow { "PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80",
            "'\\xf4\\x90\\x80\\x80'" },
        TerminalRow { "ThirtyTwoBytesStayWhole", std::string(32, '9'), std::string(32, '9'),
            "'" + std::string(32, '9') + "'" },
        TerminalRow { "ThirtyThreeBytesAreCut", std::string(33, '9'), std::string(33, '9'),
            "'" + std::string(32, '9') + "'..." },
        // The umlaut would take bytes 32 and 33: it goes whole.
        TerminalRow { "CutBeforeACharacterThatWouldNotFit", std::string(31, 'a') + "ü",
            std::string(31, 'a') + "ü", "'" + std::string(31, 'a') + "'..." },
        TerminalRow { "CutAfterACharacterThatFits", std::string(30, 'a') + "ü" + "b",
            std::string(30, 'a') + "üb", "'" + std::string(30, 'a') + "ü'..." },
        TerminalRow { "CutBeforeAnOverride", std::string(30, 'a') + "\xe2\x80\xae",
            std::string(30, 'a') + "\\u{202E}", "'" + std::string(30, 'a') + "'..." },
        TerminalRow { "CutCountsTheGivenBytes", repeated(40, "\x80"), repeated(40, "\\x80"),
            "'" + repeated(32, "\\x80") + "'..." }),
    [](const testing::TestParamInfo<TerminalRow>& info) { return std::string(info.param.name); });

TEST(TerminalText, QuotesWithTheQuoteAsked)
{
    // The mark asked for stands at both ends, and the line break is still escaped.
    EXPECT_EQ(quotedArgument("x\ny", '"'), "\"x\\x0ay\"");
}

} // namespace
