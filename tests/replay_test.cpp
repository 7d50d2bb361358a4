#include "processrunner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Draws for E = (12, 10, 5) and R = (1.0, 1.5, 2.2, 3.3, 4.7).
const std::string kWorkedDraws = "0,0.2,0.4,0.6,0.7,0.47,0.4,0.2";

ProcessResult replay(const std::vector<std::string>& args)
{
    return runProgram(REPLAY_PROGRAM, args);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

TEST(Replay, PrintsTheWorkedExample)
{
    const ProcessResult r = replay({ "--draws", kWorkedDraws, "load", "dblclick", "click:0",
        "click:1", "click:2", "click:3" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 62U);
    EXPECT_EQ(out.front(), "SetCaption clr(0) \"1 kOhm\"");
    EXPECT_EQ(out[5], "SetCaption cle(0) \"12 mA\"");
    EXPECT_EQ(out[29], "SetCaption cli2(0) \"-2,59\"");
    EXPECT_EQ(out.back(), "SetCaption text1 \"4. Schritt:\\rTeilströme addieren.\"");
}

TEST(Replay, DecimalSeparatorIsAnOption)
{
    const ProcessResult r = replay({ "--decimal-separator", ".", "--draws", kWorkedDraws, "load" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out)[1], "SetCaption clr(1) \"1.5 kOhm\"");
}

TEST(Replay, DeliversOnlyTheClicksTheWindowWould)
{
    const std::string base = replay({ "--draws", kWorkedDraws, "load", "dblclick" }).out;
    const std::string step1
        = replay({ "--draws", kWorkedDraws, "load", "dblclick", "click:0" }).out;
    ASSERT_NE(base, step1);

    struct Case
    {
        const char* why;
        std::vector<std::string> events;
        const std::string& expected;
    };
    const Case cases[] = {
        { "the panel still lies over the buttons", { "load", "click:0", "dblclick" }, base },
        { "only Schritt 1 is enabled", { "load", "dblclick", "click:1", "click:3", "click:4" },
            base },
        { "a button disables itself", { "load", "dblclick", "click:0", "click:0" }, step1 },
        { "the panel cannot be double-clicked twice", { "load", "dblclick", "dblclick", "click:0" },
            step1 },
    };
    for (const Case& c : cases) {
        std::vector<std::string> args { "--draws", kWorkedDraws };
        args.insert(args.end(), c.events.begin(), c.events.end());
        const ProcessResult r = replay(args);
        EXPECT_EQ(r.exitCode, 0) << c.why;
        EXPECT_EQ(r.out, c.expected) << c.why;
    }
}

TEST(Replay, WithoutDrawsUsesTheRandomSource)
{
    const ProcessResult r
        = replay({ "load", "dblclick", "click:0", "click:1", "click:2", "click:3", "click:4" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Two loads of eight labels each, all filled from the real source.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 62 + 3 + 20);
    EXPECT_NE(r.out.find(" kOhm\""), std::string::npos);
}

TEST(Replay, RunningOutOfDrawsIsAnError)
{
    const ProcessResult r = replay({ "--draws", kWorkedDraws, "load", "dblclick", "click:0",
        "click:1", "click:2", "click:3", "click:4" });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("click:4"), std::string::npos) << r.err;
}

struct BadArguments
{
    std::vector<std::string> args;
    const char* named; // what the message must quote
};

void PrintTo(const BadArguments& bad, std::ostream* out)
{
    for (const std::string& arg : bad.args)
        *out << '\'' << arg << "' ";
}

class ReplayRejects : public testing::TestWithParam<BadArguments>
{ };

TEST_P(ReplayRejects, BadArgumentsWithOneLineAndStatusTwo)
{
    const ProcessResult r = replay(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayRejects,
    testing::Values(BadArguments { { "--verbose", "load" }, "'--verbose'" },
        BadArguments { { "load", "click:5" }, "'click:5'" },
        BadArguments { { "load", "click:" }, "'click:'" },
        BadArguments { { "load", "click:01" }, "'click:01'" },
        BadArguments { { "Load" }, "'Load'" },
        BadArguments { { "--draws", "0.5,1", "load" }, "'1'" },
        BadArguments { { "--draws", "0.5,-0.1", "load" }, "'-0.1'" },
        BadArguments { { "--draws", "0.5,,0.2", "load" }, "''" },
        BadArguments { { "--draws", "0.5,1e-3", "load" }, "'1e-3'" },
        BadArguments { { "--draws", "nan", "load" }, "'nan'" },
        BadArguments { { "--draws", "0.99999999999999999", "load" }, "'0.99999999999999999'" },
        BadArguments { { "--draws", "0.1", "--draws", "0.2", "load" }, "'--draws'" },
        BadArguments { { "load", "--draws" }, "'--draws'" },
        BadArguments { { "--decimal-separator", "", "load" }, "separator" },
        BadArguments { { "--decimal-separator", "5", "load" }, "'5'" },
        BadArguments { { "--draws", "0.1" }, "no event" },
        // Checked before any event runs: a bad last argument leaves stdout empty.
        BadArguments { { "--draws", kWorkedDraws, "load", "dblclick", "click:9" }, "'click:9'" }));

TEST(Replay, HelpGoesToStandardOutput)
{
    const ProcessResult r = replay({ "--help" });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Usage: ueberlagerungssatz-replay"), std::string::npos);
}

} // namespace
