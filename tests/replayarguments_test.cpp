/*
 * Checks parseReplayArguments, which turns a list of argument strings into a variant holding
 * either the parsed ReplayArguments or an error message as a std::string. The accepting tests
 * first assert which alternative is held and then compare its fields. The rejecting tests run from
 * two tables of BadArguments rows, whose shared row type carries the arguments and a piece of text
 * the message must contain. The two suites differ mainly in how long a message may be.
 */
#include "tools/replayarguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ReplayArguments, TakeEventsOptionsAndDrawsInAnyOrder)
{
    // The separator is the two UTF-8 bytes of U+066B, so it must be taken as a character and not
    // as a single byte. Setting it leaves the draw list alone: draws are still split at commas and
    // written with a point, and ".5" needs no leading zero.
    const auto parsed = parseReplayArguments({ "load", "--decimal-separator", "\xd9\xab",
        "dblclick", "--draws", "0,.5,0.25", "click:0", "click:4" });
    // The streamed std::get runs only when the assertion fails. On success the variant holds no
    // string, and the same call would throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed)) << std::get<std::string>(parsed);
    const ReplayArguments& args = std::get<ReplayArguments>(parsed);
    EXPECT_FALSE(args.help);
    EXPECT_EQ(args.decimalSeparator, "\xd9\xab");
    // Exact comparison is sound here because 0, 0.5 and 0.25 have exact binary representations.
    EXPECT_EQ(args.draws, (std::vector<double> { 0.0, 0.5, 0.25 }));
    ASSERT_EQ(args.events.size(), 4U);
    EXPECT_EQ(args.events[0].kind, ReplayEvent::Kind::Load);
    EXPECT_EQ(args.events[1].kind, ReplayEvent::Kind::DblClick);
    EXPECT_EQ(args.events[2].kind, ReplayEvent::Kind::Click);
    // Buttons 0 and 4 are the two ends of the accepted range; the rejecting table below has
    // "click:5".
    EXPECT_EQ(args.events[2].button, 0);
    EXPECT_EQ(args.events[3].button, 4);
}

// Circuit 1 is the default; --circuit takes one digit from 1 to 7.
TEST(ReplayArguments, TakeTheCircuitByItsNumber)
{
    // Circuits 1 and 7 are the ends of the range, with 0 and 8 among the rejected rows below. The
    // rows also place the option before and after the event and on either side of --practice,
    // since its position must not matter.
    const struct
    {
        std::vector<std::string> args;
        int circuit;
    } cases[] { { { "load" }, 1 }, { { "--circuit", "1", "load" }, 1 },
        { { "load", "--circuit", "7" }, 7 }, { { "--circuit", "4", "load", "click:0" }, 4 },
        { { "--practice", "--circuit", "1", "load" }, 1 },
        { { "--practice", "--circuit", "3", "load" }, 3 },
        { { "--circuit", "7", "--practice", "--language", "en", "load" }, 7 } };
    for (const auto& c : cases) {
        const auto parsed = parseReplayArguments(c.args);
        ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed))
            << std::get<std::string>(parsed);
        // The first argument alone does not identify a row, but together with the expected circuit
        // printed on failure it does. It also means that a row's list must not be empty.
        EXPECT_EQ(std::get<ReplayArguments>(parsed).circuit, c.circuit) << c.args[0];
    }
}

TEST(ReplayArguments, WithoutOptionsUseTheCommaAndTheRandomSource)
{
    const auto parsed = parseReplayArguments({ "load" });
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed));
    EXPECT_EQ(std::get<ReplayArguments>(parsed).decimalSeparator, ",");
    // Absent draws test as false, which keeps "no --draws given" apart from a list that was given.
    EXPECT_FALSE(std::get<ReplayArguments>(parsed).draws);
}

// One rejected command line. The name becomes part of the GoogleTest test name, so within a suite
// it must be unique and made of letters, digits or underscores.
struct BadArguments
{
    const char* name;
    std::vector<std::string> args;
    std::string named; // what the message must say
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArguments. It keeps parameter output to the short name, where some rows hold arguments of
// 100000 characters.
void PrintTo(const BadArguments& bad, std::ostream* out)
{
    *out << bad.name;
}

class ReplayArgumentsReject : public testing::TestWithParam<BadArguments>
{ };

TEST_P(ReplayArgumentsReject, WithOneShortLineNamingTheFirstBadArgument)
{
    const auto parsed = parseReplayArguments(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& message = std::get<std::string>(parsed);
    // Only a part of the message is compared, so its wording can change as long as the named piece
    // stays.
    EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    EXPECT_EQ(message.find_first_of("\n\r"), std::string::npos) << message;
    // The size is counted in bytes and must hold however long the input is: of 100000 nines, the
    // message repeats 32 and then "...".
    EXPECT_LE(message.size(), 120U) << message;
}

// Builds 20000 valid draws and then "x", about 80000 characters in all, so the bad entry is draw
// 20001 counted from 1. The message must quote that entry and its position, not the whole list.
std::string manyDrawsThenABadOne()
{
    std::string list;
    for (int i = 0; i < 20000; ++i)
        list += "0.5,";
    list += "x";
    return list;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayArgumentsReject,
    testing::Values(BadArguments { "UnknownOption", { "--verbose", "load" }, "'--verbose'" },
        BadArguments { "ButtonAboveFour", { "load", "click:5" }, "'click:5'" },
        BadArguments { "ClickWithoutButton", { "load", "click:" }, "'click:'" },
        BadArguments { "ButtonWithALeadingZero", { "load", "click:01" }, "'click:01'" },
        BadArguments { "EventInCapitals", { "Load" }, "'Load'" },
        BadArguments { "DrawOfOne", { "--draws", "0.5,1", "load" }, "'1' (draw 2 of --draws)" },
        BadArguments { "NegativeDraw", { "--draws", "0.5,-0.1", "load" }, "'-0.1'" },
        BadArguments { "EmptyDraw", { "--draws", "0.5,,0.2", "load" }, "'' (draw 2 of" },
        BadArguments { "DrawWithAnExponent", { "--draws", "0.5,1e-3", "load" }, "'1e-3'" },
        BadArguments { "DrawNotANumber", { "--draws", "nan", "load" }, "'nan'" },
        BadArguments { "DrawThatReadsAsOne", { "--draws", "0.99999999999999999", "load" },
            "'0.99999999999999999'" },
        BadArguments { "DrawsTwice", { "--draws", "0.1", "--draws", "0.2", "load" }, "'--draws'" },
        BadArguments { "OptionWithoutItsValue", { "load", "--draws" }, "'--draws'" },
        BadArguments { "EmptySeparator", { "--decimal-separator", "", "load" }, "separator" },
        BadArguments { "DigitAsSeparator", { "--decimal-separator", "5", "load" }, "'5'" },
        BadArguments { "SeparatorWithALineBreakIsEscaped", { "--decimal-separator", ",\n", "load" },
            "',\\x0a'" },
        BadArguments { "LetterAsSeparator", { "--decimal-separator", "a", "load" }, "'a'" },
        BadArguments { "SignAsSeparator", { "--decimal-separator", "+", "load" }, "'+'" },
        BadArguments {
            "C1ControlAsSeparator", { "--decimal-separator", "\xc2\x9b", "load" }, "'\\u{9B}'" },
        BadArguments {
            "OverrideAsSeparator", { "--decimal-separator", "\u202e", "load" }, "'\\u{202E}'" },
        BadArguments { "IllFormedSeparator", { "--decimal-separator", "\xff", "load" }, "'\\xff'" },
        BadArguments { "NoEvent", { "--draws", "0.1" }, "no event" },
        BadArguments { "ClicksBeforeTheLoad", { "dblclick", "click:0" }, "'dblclick'" },
        BadArguments { "SecondLoad", { "load", "dblclick", "load" }, "event 3 is a second 'load'" },
        BadArguments { "LongArgumentIsCut", { "--draws", std::string(100000, '9'), "load" },
            std::string("'").append(32, '9').append("'...") },
        BadArguments { "LongDrawListIsNotRepeated", { "--draws", manyDrawsThenABadOne(), "load" },
            "'x' (draw 20001 of --draws)" },
        BadArguments { "FirstBadArgumentCounts", { "load", "click:9", "--verbose" }, "'click:9'" },
        BadArguments { "TypeIntoAnUnknownName", { "--practice", "load", "type:cli4(0)=1" },
            "'type:cli4(0)=1'" },
        BadArguments { "TypeIntoALabelThatIsNoResult", { "--practice", "load", "type:clr(0)=1" },
            "'type:clr(0)=1'" },
        BadArguments { "TypeIntoARowBelowTheTable", { "--practice", "load", "type:cli1(4)=1" },
            "'type:cli1(4)=1'" },
        BadArguments {
            "TypeWithoutEqualsSign", { "--practice", "load", "type:cli1(0)" }, "'type:cli1(0)'" },
        BadArguments { "CheckWithoutPractice", { "load", "check" }, "'check' belongs" },
        BadArguments { "TypeWithoutPractice", { "load", "type:cli1(0)=1" }, "--practice" },
        BadArguments { "PracticeTwice", { "--practice", "--practice", "load" }, "'--practice'" },
        BadArguments { "CircuitZero", { "--circuit", "0", "load" }, "bad circuit '0'" },
        BadArguments { "CircuitEight", { "--circuit", "8", "load" }, "bad circuit '8'" },
        BadArguments { "CircuitNotANumber", { "--circuit", "x", "load" }, "bad circuit 'x'" },
        BadArguments { "CircuitEmpty", { "--circuit", "", "load" }, "bad circuit ''" },
        BadArguments { "CircuitWithAFraction", { "--circuit", "1.5", "load" }, "'1.5'" },
        BadArguments { "CircuitWithASign", { "--circuit", "+1", "load" }, "'+1'" },
        BadArguments { "CircuitWithALeadingZero", { "--circuit", "02", "load" }, "'02'" },
        BadArguments {
            "CircuitWithAnEscapeIsEscaped", { "--circuit", "\x1b[2J", "load" }, "'\\x1b[2J'" },
        BadArguments { "CircuitTwice", { "--circuit", "2", "--circuit", "2", "load" },
            "'--circuit' is given twice" },
        BadArguments { "CircuitWithoutItsValue", { "load", "--circuit" }, "'--circuit'" },
        BadArguments { "CodeBetweenCircuits", { "--circuit", "4", "load", "code:36M9-G0H" },
            "hinter den Aufgaben" }),
    [](const testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

TEST(ReplayArguments, TakeTheSelfCheckEventsWithPractice)
{
    const auto parsed = parseReplayArguments(
        { "--practice", "load", "type:cli3(2)= -0,49 mA", "type:cli1(0)=", "check", "reveal" });
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed)) << std::get<std::string>(parsed);
    const ReplayArguments& args = std::get<ReplayArguments>(parsed);
    EXPECT_TRUE(args.practice);
    ASSERT_EQ(args.events.size(), 5U);
    EXPECT_EQ(args.events[1].kind, ReplayEvent::Kind::Type);
    // Columns count from 0 while the names count from 1, so cli3 gives 2 and cli1 gives 0. The
    // number in parentheses is the row as it stands.
    EXPECT_EQ(args.events[1].column, 2);
    EXPECT_EQ(args.events[1].row, 2);
    // Everything after the equals sign is kept as typed, including the leading space, the comma
    // and the unit.
    EXPECT_EQ(args.events[1].answer, " -0,49 mA");
    EXPECT_EQ(args.events[2].column, 0);
    // An empty answer is valid as long as the equals sign is there; "type:cli1(0)" without it is
    // rejected above.
    EXPECT_EQ(args.events[2].answer, "");
    EXPECT_EQ(args.events[3].kind, ReplayEvent::Kind::Check);
    EXPECT_EQ(args.events[4].kind, ReplayEvent::Kind::Reveal);
    EXPECT_FALSE(std::get<ReplayArguments>(parseReplayArguments({ "load" })).practice);
}

TEST(ReplayArguments, TakeCodeEventsAndTheCodesOption)
{
    // Lower case and a space are accepted within the code: the table below writes the same
    // characters as "042Z-CWS". The --codes option may follow the events.
    const auto parsed = parseReplayArguments({ "load", "code:042z cws", "--codes" });
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed)) << std::get<std::string>(parsed);
    const ReplayArguments& args = std::get<ReplayArguments>(parsed);
    EXPECT_TRUE(args.codes);
    ASSERT_EQ(args.events.size(), 2U);
    EXPECT_EQ(args.events[1].kind, ReplayEvent::Kind::Code);
    EXPECT_EQ(args.events[1].key, (ExerciseKey { { 0, 1, 2, 3, 4 }, { 12, 10, 5 } }));
}

TEST(ReplayArguments, PrintNoCodesUnlessAsked)
{
    const auto parsed = parseReplayArguments({ "load" });
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed));
    EXPECT_FALSE(std::get<ReplayArguments>(parsed).codes);
}

// A fixture of its own, because these messages carry a second sentence and get a limit of 160
// bytes instead of 120.
class ReplayArgumentsRejectCodes : public testing::TestWithParam<BadArguments>
{ };

// The code's own German message follows the event, on the same line.
TEST_P(ReplayArgumentsRejectCodes, WithOneLineNamingTheEventAndTheProblem)
{
    const auto parsed = parseReplayArguments(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& message = std::get<std::string>(parsed);
    EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    EXPECT_EQ(message.find_first_of("\n\r"), std::string::npos) << message;
    // Bytes are counted, not characters: in UTF-8 "ü" takes two and "„" three.
    EXPECT_LE(message.size(), 160U) << message;
}

// The "code:" prefix must be in lower case although the code after it may be in either. A
// well-formed code is still refused before the load. Positions count from 1, so the U in
// "042U-CWE" stands at 4. For the code of 1000 zeros only the German text is expected, since the
// argument itself is cut.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayArgumentsRejectCodes,
    testing::Values(BadArguments { "WrongCheckCharacter", { "load", "code:042Z-CWF" },
                        "'code:042Z-CWF': Das Prüfzeichen" },
        BadArguments { "EmptyCode", { "load", "code:" }, "'code:': Ein Code hat sieben Zeichen" },
        BadArguments { "UnknownCharacter", { "load", "code:042U-CWE" },
            "„U“ (U+0055) an Stelle 4 gehört zu keinem Code" },
        BadArguments { "OutOfRange", { "load", "code:ZZZZ-ZZS" }, "keine Aufgabe" },
        BadArguments { "LongCodeIsCut", { "load", "code:" + std::string(1000, '0') },
            "Ein Code hat sieben Zeichen" },
        BadArguments { "CodeBeforeTheLoad", { "code:042Z-CWS", "load" }, "'code:042Z-CWS'" },
        BadArguments { "CodeInCapitals", { "load", "CODE:042Z-CWS" }, "'CODE:042Z-CWS'" }),
    [](const testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

TEST(ReplayArguments, HelpWinsOverEverythingAfterIt)
{
    // "--verbose" on its own is an error, as the UnknownOption row shows, so success here proves
    // that nothing after --help can turn the result into a message.
    const auto parsed = parseReplayArguments({ "--help", "--verbose" });
    ASSERT_TRUE(std::holds_alternative<ReplayArguments>(parsed));
    EXPECT_TRUE(std::get<ReplayArguments>(parsed).help);
}

} // namespace
