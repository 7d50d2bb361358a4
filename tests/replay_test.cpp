#include "tests/germanwords.h"
#include "tests/processrunner.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <charconv>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The replay tool as a program: what it prints, its exit status, and how it takes a failing
// write. The checks of each argument are in replayarguments_test.cpp.

namespace {

// The draws as the value of --draws: each in the shortest text that reads back as the same
// double.
std::string drawsArgument(const std::vector<double>& draws)
{
    std::string list;
    for (const double draw : draws) {
        // 32 characters are enough for the shortest form of any double. to_chars ignores the
        // locale and writes a point, which leaves the comma free to separate the draws.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, draw).ptr;
        if (!list.empty())
            list += ',';
        // to_chars writes no terminating zero, so the text is taken up to the end it returned.
        list.append(text, end);
    }
    return list;
}

// These draws are enough for one load. A run that goes on to click:4 needs a second set behind
// them.
const std::string kWorkedDraws = drawsArgument(workedExampleDraws());

// A tool that did not start or was ended by a signal has exit code -1, which matches none of the
// statuses expected here.
ProcessResult replay(const std::vector<std::string>& args, const char* outputFile = nullptr)
{
    return runProgram(REPLAY_PROGRAM, args, outputFile);
}

// A newline at the end adds no empty last line: "a\nb\n" gives two lines. Empty lines in between
// are kept.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further newline, end is npos; substr then cuts the oversized length to the
        // rest of the text, and start moves to the end of the loop.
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
    // The carriage return in the caption is printed as a backslash and an r, which keeps each call
    // on one line.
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
    // If both runs printed the same, the cases below could not tell a delivered click from an
    // ignored one.
    ASSERT_NE(base, step1);

    struct Case
    {
        const char* why;
        std::vector<std::string> events;
        const std::string& expected;
    };
    // An ignored click is no error: the status stays 0 and the output equals that of the run
    // without it. In the first case click:0 comes before the double-click, so the output is that
    // of load and dblclick alone.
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

// The values differ from run to run, so only the number of lines and the unit are checked. The
// four steps give 62 lines, and click:4 adds 3 of its own and the 20 of a fresh load.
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
    // The events before click:4 could all run, yet nothing of them is printed: an error later in
    // the list leaves standard output empty.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("click:4"), std::string::npos) << r.err;
}

struct Rejected
{
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const Rejected& rejected, std::ostream* out)
{
    *out << rejected.name;
}

class ReplayRejects : public testing::TestWithParam<Rejected>
{ };

// Whatever the parser rejects, the tool says in one line on standard error, with status 2,
// before it runs anything, and points to --help once, at the end.
TEST_P(ReplayRejects, WithOneLineStatusTwoAndNothingOnStandardOutput)
{
    const ProcessResult r = replay(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("ueberlagerungssatz-replay: ")) << r.err;
    EXPECT_TRUE(r.err.ends_with(" (try --help)\n")) << r.err;
    EXPECT_EQ(r.err.find("--help"), r.err.rfind("--help")) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Arguments, ReplayRejects,
    testing::Values(Rejected { "UnknownOption", { "--verbose", "load" } },
        Rejected { "ClicksWithoutLoad", { "dblclick", "click:0" } },
        Rejected { "SecondLoad", { "load", "load" } },
        Rejected { "UnknownEvent", { "load", "hop" } },
        Rejected { "BadCode", { "load", "dblclick", "code:042Z-CWF" } },
        Rejected { "BadLastEvent", { "--draws", kWorkedDraws, "load", "dblclick", "click:9" } },
        Rejected { "TypeIntoAnUnknownField", { "--practice", "load", "type:cli9(0)=1" } },
        Rejected { "CheckWithoutPractice", { "load", "check" } },
        Rejected { "UnknownLanguage", { "--language", "fr", "load" } },
        Rejected { "LanguageTwice", { "--language", "en", "--language", "de", "load" } },
        Rejected { "CircuitEight", { "--circuit", "8", "load" } },
        Rejected { "CodeOfNoExercise", { "--practice", "load", "code:36M9-G0H" } },
        Rejected { "NowNoDay", { "--record", "--now", "2027-02-29T10:00", "load" } },
        Rejected { "NowWithSeconds", { "--now", "2027-01-05T10:00:00", "load" } }),
    [](const testing::TestParamInfo<Rejected>& info) { return std::string(info.param.name); });

// Step 1 of the worked example in the self-check mode, from the load on, with the idle sources
// replaced rightly.
std::vector<std::string> practiceRun(std::vector<std::string> events)
{
    // The answer fields of a step open only after its idle sources are replaced. In step 1 these
    // are the voltage sources 1 and 2, both shorted; the check accepts them and opens row 0, so
    // the caller's events may start typing at once.
    std::vector<std::string> args { "--practice", "--draws", kWorkedDraws, "load", "dblclick",
        "click:0", "replace:1=short", "replace:2=short", "check" };
    args.insert(args.end(), events.begin(), events.end());
    return args;
}

// In English every text the logic gives the window, the code line and a bad code's message are
// English, and the numbers take the point; in German, as before, the comma.
TEST(Replay, SpeaksTheLanguageItIsGiven)
{
    std::vector<std::string> args { "--language", "en", "--codes" };
    // Two odd entries, a field left empty, two kinds of reveal and a shorted current source bring
    // out many different messages for the search for German words.
    const std::vector<std::string> run = practiceRun({ "type:cli1(0)=1,2", "type:cli2(0)=x",
        "check", "reveal", "click:1", "replace:0=short", "check", "reveal", "reveal" });
    args.insert(args.end(), run.begin(), run.end());
    const ProcessResult r = replay(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& line : lines(r.out)) {
        const std::vector<std::string> german = germanWordsIn(line);
        EXPECT_TRUE(german.empty()) << line;
    }
    EXPECT_NE(r.out.find("SetCaption cli2(0) \"-2.59\""), std::string::npos) << r.out;

    // The language option stands behind the bad code, so the whole command line has to be read
    // before the message is worded.
    const ProcessResult bad = replay({ "load", "code:042Z-CWF", "--language", "en" });
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(germanWordsIn(bad.err).empty()) << bad.err;
    // The same error without the option must contain German words. This also shows that
    // germanWordsIn recognises them, without which the empty results above would prove nothing.
    const ProcessResult german = replay({ "load", "code:042Z-CWF" });
    EXPECT_FALSE(germanWordsIn(german.err).empty()) << german.err;
}

TEST(Replay, PracticePrintsTheVerdictsBeforeTheCallsOfTheCheck)
{
    // The right answers are 12, -2,59 and -9,41. The entry 2,59 mA lacks the minus, which gives
    // "sign"; -0.00941 is the third current in amperes, which gives "unit".
    const ProcessResult r
        = replay(practiceRun({ "type:cli1(0)=12", "type:cli2(0)= 2,59 mA", "type:cli3(0)=-0.00941",
            "check", "type:cli3(0)=-9,41", "check", "type:cli2(0)=-2,59", "check" }));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    EXPECT_EQ(out.front(), "SetMode practice");
    const auto first = std::find(out.begin(), out.end(), "Verdict cli1(0) correct");
    ASSERT_NE(first, out.end()) << r.out;
    // The line before the first verdict still belongs to the check in practiceRun, so typing into
    // unmarked fields prints nothing.
    EXPECT_EQ(first[-1],
        "SetFeedback \"Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts.\"");
    EXPECT_EQ(first[1], "Verdict cli2(0) sign");
    EXPECT_EQ(first[2], "Verdict cli3(0) unit");
    EXPECT_EQ(first[3], "SetAnswerMark cli1(0) right");
    // The mended field loses its mark; the second check finds the sign still wrong.
    const auto second = std::find(first + 1, out.end(), "Verdict cli1(0) correct");
    ASSERT_NE(second, out.end()) << r.out;
    EXPECT_EQ(second[-1], "SetAnswerMark cli3(0) none");
    EXPECT_EQ(second[1], "Verdict cli2(0) sign");
    EXPECT_EQ(second[2], "Verdict cli3(0) correct");
    // The check that finds all three right prints its verdicts before it closes the fields.
    const auto third = std::find(second + 1, out.end(), "Verdict cli1(0) correct");
    ASSERT_NE(third, out.end()) << r.out;
    EXPECT_EQ(third[1], "Verdict cli2(0) correct");
    EXPECT_EQ(third[2], "Verdict cli3(0) correct");
    // Three verdicts and three more lines come before the first field closes, hence index 6.
    EXPECT_EQ(third[6], "CloseAnswerField cli1(0)");
    // Three checks of three fields make nine. The check of the replacements prints "Verdict
    // source" lines, which this prefix leaves out.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                  [](const std::string& line) { return line.starts_with("Verdict cli"); }),
        9);
}

// The replacement phase: each check prints one verdict per idle source, in source order, before
// its calls; a reveal draws the right replacement and opens the row.
TEST(Replay, ReplacementPrintsOneVerdictPerIdleSource)
{
    // The first check finds nothing chosen. The next choices are given as source 2, then 1, but
    // judged as 1, then 2: shorting 1 is right, opening 2 is wrong. In step 2 the idle sources are
    // 0 and 2; the current source 0 must be opened, so "short" is judged "shorted", and "none"
    // takes a choice back to empty.
    const ProcessResult r = replay({ "--practice", "--draws", kWorkedDraws, "load", "dblclick",
        "click:0", "click:0", "check", "replace:2=open", "replace:1=short", "check", "reveal",
        "reveal", "click:1", "replace:0=short", "replace:2=none", "check", "replace:0=open",
        "replace:2=short", "check" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> verdicts;
    for (const std::string& line : lines(r.out))
        if (line.starts_with("Verdict source"))
            verdicts.push_back(line);
    EXPECT_EQ(verdicts,
        (std::vector<std::string> { "Verdict source(1) empty", "Verdict source(2) empty",
            "Verdict source(1) correct", "Verdict source(2) opened", "Verdict source(0) shorted",
            "Verdict source(2) empty", "Verdict source(0) correct", "Verdict source(2) correct" }));
    // The reveal of step 1's replacement opened its row, the second reveal filled it.
    EXPECT_NE(r.out.find("SetCaption cli2(0) \"-2,59\""), std::string::npos);
    // Row 1 opens only once both replacements of step 2 are right.
    EXPECT_NE(r.out.find("OpenAnswerField cli2(1)"), std::string::npos);
}

TEST(Replay, ReplaceOutsideItsPhaseOrOnTheActingSourceIsAnError)
{
    const std::vector<std::vector<std::string>> runs {
        { "--draws", kWorkedDraws, "load", "dblclick", "click:0", "replace:1=short" },
        { "--practice", "--draws", kWorkedDraws, "load", "dblclick", "replace:1=short" },
        { "--practice", "--draws", kWorkedDraws, "load", "dblclick", "click:0", "replace:0=open" },
        practiceRun({ "replace:1=open" }),
        { "--practice", "--draws", kWorkedDraws, "load", "dblclick", "click:0", "replace:1=wire" },
        { "--practice", "--draws", kWorkedDraws, "load", "dblclick", "click:0", "replace:3=open" },
        // Circuit 2's first step is Uq1's, and it has no current source.
        { "--practice", "--circuit", "2", "load", "dblclick", "click:0", "replace:1=short" },
        { "--practice", "--circuit", "2", "load", "dblclick", "click:0", "replace:0=open" },
    };
    for (const auto& args : runs) {
        const ProcessResult r = replay(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("replace:"), std::string::npos) << r.err;
    }
}

// The record of a scripted session after the calls, which are those of the run without it. Step
// 1's sources are right at once (1 each), its fields wrong at their first check and shown (0),
// step 2's shown after a wrong check (0): 2 of 18 items, 11,11 %. Typed text stays text; the
// right-to-left override is escaped.
TEST(Replay, RecordFollowsTheCalls)
{
    const std::vector<std::string> run
        = practiceRun({ "type:cli1(0)=<b>x</b>", "type:cli2(0)=a\u202Eb", "check", "hint", "reveal",
            "click:1", "replace:0=short", "check", "reveal" });
    const ProcessResult plain = replay(run);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::vector<std::string> args { "--record", "--now", "2027-01-05T14:30" };
    args.insert(args.end(), run.begin(), run.end());
    const ProcessResult r = replay(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.out.starts_with(plain.out));
    EXPECT_EQ(lines(r.out.substr(plain.out.size())),
        (std::vector<std::string> { "Protokoll",
            "Übung 1: Schaltung 1 „Stromquelle und zwei Spannungsquellen“, Code 042Z-CWS, "
            "05.01.2027 14:30",
            "  Schritt 1: Spannungsquelle 1 Kurzschluss – correct",
            "  Schritt 1: Spannungsquelle 2 Kurzschluss – correct",
            "  Schritt 1: I1 „<b>x</b>“ – notanumber", "  Schritt 1: I2 „a\\u{202E}b“ – notanumber",
            "  Schritt 1: I3 „“ – empty", "  Schritt 1: Tipp", "  Schritt 1: Lösung gezeigt",
            "  Schritt 2: Stromquelle Kurzschluss – shorted",
            "  Schritt 2: Spannungsquelle 2 nicht ersetzt – empty", "  Schritt 2: Lösung gezeigt",
            "  Ergebnis: 11,11 %",
            "  Beim ersten Prüfen nicht richtig: Schritt 1 I1, Schritt 1 I2, Schritt 2 "
            "Stromquelle" }));

    args.insert(args.begin(), { "--language", "en" });
    const ProcessResult english = replay(args);
    ASSERT_EQ(english.exitCode, 0) << english.err;
    const std::vector<std::string> out = lines(english.out);
    EXPECT_NE(std::find(out.begin(), out.end(), "Record"), out.end()) << english.out;
    EXPECT_NE(std::find(out.begin(), out.end(), "  Score: 11.11 %"), out.end()) << english.out;
}

TEST(Replay, PracticeCheckAndRevealOnAFinishedRowChangeNothing)
{
    const ProcessResult revealed = replay(practiceRun({ "reveal" }));
    ASSERT_EQ(revealed.exitCode, 0) << revealed.err;
    EXPECT_NE(revealed.out.find("SetCaption cli3(0) \"-9,41\"\nSetFeedback "), std::string::npos);
    const ProcessResult again = replay(practiceRun({ "reveal", "check", "reveal", "check" }));
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // Comparing the whole output shows that the later checks and reveals add no line at all, not
    // even a verdict.
    EXPECT_EQ(again.out, revealed.out);
}

// Each "Tipp" prints the hints so far in one line; the row's end puts them away.
TEST(Replay, PracticeHintPrintsTheHintsSoFar)
{
    const std::string path = "Nur Iq wirkt: Ihr Strom teilt sich auf R2 und den Zweig aus R3 und "
                             "R4 auf. R3 und R4 liegen in Reihe, parallel zu R2. R0 und R1 liegen "
                             "in Reihe mit der idealen Stromquelle und ändern ihren Strom nicht.";
    const ProcessResult r = replay(practiceRun({ "hint", "hint", "reveal" }));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    std::vector<std::string> hints;
    std::ranges::copy_if(out, std::back_inserter(hints),
        [](const std::string& l) { return l.starts_with("SetHints "); });
    EXPECT_EQ(hints,
        (std::vector<std::string> {
            "SetHints \"" + path + "\"", "SetHints \"" + path + "\\rI1 = Iq\"", "SetHints \"\"" }));

    const ProcessResult english
        = replay({ "--language", "en", "--practice", "--draws", kWorkedDraws, "load", "dblclick",
            "click:0", "hint", "hint", "hint", "reveal", "hint", "hint", "hint", "hint", "hint" });
    ASSERT_EQ(english.exitCode, 0) << english.err;
    for (const std::string& line : lines(english.out)) {
        if (!line.starts_with("SetHints "))
            continue;
        EXPECT_TRUE(germanWordsIn(line).empty()) << line;
    }
}

// "Tipp" where it has nothing to help with ends the run, as a misplaced replace: does: before
// the first step, between a row and the next step's button, and once the total is done.
TEST(Replay, PracticeHintWithNothingToHelpIsAnError)
{
    const std::vector<std::vector<std::string>> runs {
        { "--practice", "--draws", kWorkedDraws, "load", "dblclick", "hint" },
        practiceRun({ "reveal", "hint" }),
        practiceRun({ "reveal", "click:1", "reveal", "reveal", "click:2", "reveal", "reveal",
            "click:3", "reveal", "hint" }),
    };
    for (const auto& args : runs) {
        const ProcessResult r = replay(args);
        EXPECT_EQ(r.exitCode, 2) << args.size();
        EXPECT_EQ(r.out, "") << args.size();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("event hint"), std::string::npos) << r.err;
    }
}

TEST(Replay, PracticeTypingIntoAClosedFieldIsAnError)
{
    // Row 1 is closed because step 2 has not begun, and row 0 because the reveal finished it. Even
    // 12, the right value, is refused there.
    for (const char* event : { "type:cli1(1)=0", "type:cli1(0)=12" }) {
        std::vector<std::string> args = practiceRun({ "reveal" });
        args.push_back(event);
        const ProcessResult r = replay(args);
        EXPECT_EQ(r.exitCode, 2) << event;
        EXPECT_EQ(r.out, "") << event;
        EXPECT_NE(r.err.find("no open answer field"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Replay, WithoutPracticeEverythingIsAsBefore)
{
    const ProcessResult r = replay({ "--draws", kWorkedDraws, "load", "dblclick", "click:0" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("SetMode"), std::string::npos);
    EXPECT_EQ(r.out.find("Verdict"), std::string::npos);
    // Outside the practice mode the click on the step fills in the result itself, without a check
    // or a reveal.
    EXPECT_NE(r.out.find("SetCaption cli2(0) \"-2,59\""), std::string::npos);
}

// After each new exercise, and only with --codes, the code of the exercise the window now shows.
TEST(Replay, CodesFollowTheCallsOfEachNewExercise)
{
    // Both exercises go into one list: the load uses up the first set of draws, and click:4 the
    // second.
    std::vector<double> draws = workedExampleDraws();
    const std::vector<double> second = drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 });
    draws.insert(draws.end(), second.begin(), second.end());
    const std::vector<std::string> events { "--draws", drawsArgument(draws), "load", "dblclick",
        "click:0", "click:1", "click:2", "click:3", "click:4" };

    // The expected lines come from the same events run without --codes, with the two code lines
    // put in. The test thus also shows that the option changes nothing else.
    std::vector<std::string> expected = lines(replay(events).out);
    ASSERT_EQ(expected.size(), 62U + 3U + 20U);
    // The load makes eight value captions and twelve empty cells; Wiederholen ends the run.
    expected.insert(expected.begin() + 20, "Code 042Z-CWS");
    expected.push_back("Code 33S4-Y66");

    std::vector<std::string> withCodes = events;
    withCodes.insert(withCodes.begin(), "--codes");
    const ProcessResult r = replay(withCodes);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out), expected);
}

TEST(Replay, ACodeEventStartsItsExerciseAsWiederholenWould)
{
    // The same exercise is loaded here from draws, so its 20 lines can be compared with those the
    // code brings about.
    const std::vector<std::string> newExercise = lines(
        replay({ "--draws", drawsArgument(drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 })), "load" })
            .out);
    ASSERT_EQ(newExercise.size(), 20U);

    // The code is given in small letters with a space for the hyphen, and comes back below as
    // 33S4-Y66. The draws cover only the load, so the code event must do without any.
    const ProcessResult r = replay({ "--draws", kWorkedDraws, "--codes", "load", "dblclick",
        "click:0", "code:33s4 y66", "click:0" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    const std::vector<std::string> buttons { "SetEnabled Label1(1) false",
        "SetEnabled Label1(2) false", "SetEnabled Label1(3) false", "SetEnabled Label1(4) false",
        "SetCaption text1 \"\"", "SetEnabled Label1(0) true", "SetVisible Label2(0) false",
        "SetVisible Label2(1) false", "SetVisible Label2(2) false" };

    // Disabling button 4 is the fourth of the nine calls in buttons, so the block starts three
    // lines earlier. If the line is missing, the position is three before the end, and the check
    // below fails.
    const auto codeStart = std::find(out.begin(), out.end(), "SetEnabled Label1(4) false") - 3;
    // More than 29 lines must follow: 9 for the buttons, 20 for the new exercise and the code line
    // at index 29.
    ASSERT_TRUE(codeStart > out.begin() && out.end() - codeStart > 29);
    EXPECT_EQ(std::vector<std::string>(codeStart, codeStart + 9), buttons);
    EXPECT_EQ(std::vector<std::string>(codeStart + 9, codeStart + 29), newExercise);
    EXPECT_EQ(codeStart[29], "Code 33S4-Y66");
    // Schritt 1 is enabled again and works on the code's values.
    EXPECT_NE(std::find(codeStart + 30, out.end(), "SetCaption cli1(0) \"24\""), out.end());
}

TEST(Replay, HelpGoesToStandardOutput)
{
    const ProcessResult r = replay({ "--help" });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Usage: ueberlagerungssatz-replay"), std::string::npos);
    // The buttons go by the captions the window shows.
    for (const char* button : { "\"Prüfen\"", "\"Lösung zeigen\"", "\"Wiederholen\"" })
        EXPECT_NE(r.out.find(button), std::string::npos) << button;
    // The languages and their separators as the program knows them.
    EXPECT_NE(r.out.find("texts: de, en\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("own: \",\" for de, \".\" for en)"), std::string::npos) << r.out;
    EXPECT_NE(
        r.out.find("--circuit N              pose exercises on circuit N, 1..7"), std::string::npos)
        << r.out;
}

// Circuit 7 with R0 3,3, R1 1,5, R2 1 kOhm, Iq 5 mA and Uq1 20 V: two steps, then "Gesamt" as
// button 3, and no caption for a component the circuit lacks.
TEST(Replay, PosesTheExerciseOnTheCircuitItIsGiven)
{
    const std::vector<double> draws { 3.5 / 6, 1.5 / 6, 0.5 / 6, 4.5 / 24, 19.5 / 24 };
    const ProcessResult r = replay({ "--circuit", "7", "--draws", drawsArgument(draws), "load",
        "dblclick", "click:0", "click:1", "click:2", "click:3" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    for (const char* line : { "SetCaption clr(0) \"3,3 kOhm\"", "SetCaption cle(0) \"5 mA\"",
             "SetCaption cle(1) \"20 V\"", "SetCaption cli1(3) \"-1,29\"",
             "SetCaption cli2(3) \"6,29\"", "SetEnabled Label1(4) true" })
        EXPECT_NE(std::find(out.begin(), out.end(), line), out.end()) << line;
    for (const char* absent : { "clr(3)", "clr(4)", "cle(2)", "Label1(2)", "Label2(2)" })
        EXPECT_EQ(r.out.find(absent), std::string::npos) << absent;
}

// Every circuit's exercise has a code, worked out by hand from the formula (circuit 4's block
// starts at 3 * 6^5 * 24^3; R0..R4 at 1, 2, 3, 4, 5, Uq1 7 V, Uq2 9 V). The code, given on
// circuit 1, poses circuit 4 with the same values, and circuit 4's code again.
TEST(Replay, ACodeCarriesItsCircuit)
{
    const std::vector<double> draws { 1.5 / 6, 2.5 / 6, 3.5 / 6, 4.5 / 6, 5.5 / 6, 6.5 / 24,
        8.5 / 24 };
    const ProcessResult drawn
        = replay({ "--circuit", "4", "--codes", "--draws", drawsArgument(draws), "load" });
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const std::vector<std::string> posed = lines(drawn.out);
    ASSERT_FALSE(posed.empty());
    EXPECT_EQ(posed.back(), "Code 9MJ9-6RX");

    const ProcessResult r = replay({ "--codes", "--draws", kWorkedDraws, "load", "dblclick",
        "code:9MJ9-6RX", "click:0", "click:1", "click:3" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    const auto second = std::find(out.begin(), out.end(), "Code 042Z-CWS");
    ASSERT_NE(second, out.end());
    const std::vector<std::string> afterCode(second + 1, out.end());
    // The code's exercise is shown once, as one load shows it.
    for (const char* line : { "SetCaption clr(0) \"1,5 kOhm\"", "SetCaption clr(4) \"6,8 kOhm\"",
             "SetCaption cle(1) \"7 V\"", "SetCaption cle(2) \"9 V\"", "Code 9MJ9-6RX" })
        EXPECT_EQ(std::ranges::count(afterCode, std::string(line)), 1) << line;
    EXPECT_NE(std::ranges::find(afterCode, "SetEnabled Label1(4) true"), afterCode.end());
    // Circuit 4 has no current source and no third step.
    for (const char* absent : { "cle(0)", "Label1(2) true" })
        EXPECT_EQ(
            std::ranges::count_if(afterCode,
                [absent](const std::string& l) { return l.find(absent) != std::string::npos; }),
            0)
            << absent;
}

// The self-check on circuit 2, R0 1, R1 2,2, R2 4,7 kOhm, Uq1 12 V, Uq2 6 V: step 1 replaces
// only Uq2, and an I2 of −3,27 mA, the divider's other share −I1 · R2 / (R1 + R2), is named so.
TEST(Replay, PracticesOnTheCircuitItIsGiven)
{
    const std::vector<double> draws { 0.5 / 6, 2.5 / 6, 4.5 / 6, 11.5 / 24, 5.5 / 24 };
    const ProcessResult r
        = replay({ "--practice", "--circuit", "2", "--draws", drawsArgument(draws), "load",
            "dblclick", "click:0", "replace:2=open", "check", "replace:2=short", "check",
            "type:cli1(0)=4,80", "type:cli2(0)=-3,27", "type:cli3(0)=-3,27", "check" });
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> verdicts;
    for (const std::string& line : lines(r.out)) {
        if (line.starts_with("Verdict "))
            verdicts.push_back(line);
    }
    EXPECT_EQ(verdicts,
        (std::vector<std::string> { "Verdict source(2) opened", "Verdict source(2) correct",
            "Verdict cli1(0) correct", "Verdict cli2(0) divider", "Verdict cli3(0) correct" }));
    EXPECT_EQ(r.out.find("source(0)"), std::string::npos) << r.out;
}

TEST(Replay, AFailingWriteIsStatusOneWithAMessage)
{
    // On Linux, writes to /dev/full fail for lack of space, and that system message ends the
    // expected text. Both the printed calls and the help text must notice it; standard error still
    // goes through its own pipe.
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "--draws", kWorkedDraws, "load" },
            std::vector<std::string> { "--help" } }) {
        const ProcessResult r = replay(args, "/dev/full");
        EXPECT_EQ(r.exitCode, 1) << args.front();
        EXPECT_EQ(r.err,
            "ueberlagerungssatz-replay: cannot write to standard output: No space left on device\n")
            << args.front();
    }
}

TEST(ProcessRunner, AProgramThatCannotStartFailsTheTestThatAsked)
{
    // The macro passes only if the statement causes exactly one non-fatal failure with this text,
    // so runProgram has to report with ADD_FAILURE and not with a fatal assertion.
    EXPECT_NONFATAL_FAILURE(runProgram("/nonexistent/program", {}), "cannot start");
    // The program exists this time. The output file is opened without being created, so the run
    // ends before anything is started.
    EXPECT_NONFATAL_FAILURE(
        runProgram(REPLAY_PROGRAM, { "--help" }, "/nonexistent/file"), "cannot set up");
}

} // namespace
