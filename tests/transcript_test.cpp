#include "tests/exercisefixture.h"
#include "tests/instructiontexts.h"
#include "tools/scripteddraws.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The transcript lines of the calls from the given one on.
std::string transcript(const RecordingSurface& surface, std::size_t first = 0)
{
    // The number of calls counted before an action, passed as first, leaves only the calls that
    // the action added.
    std::string lines;
    for (std::size_t i = first; i < surface.calls().size(); ++i)
        lines += transcriptLine(surface.calls()[i]) + '\n';
    return lines;
}

// The line of the transcript that shows the instruction of a step.
std::string instructionLine(std::size_t step)
{
    // A carriage return becomes a backslash and an r, so that a call stays on one line. Quotes and
    // backslashes are not escaped here, though transcriptLine does escape them, so the instruction
    // texts must contain neither.
    std::string line = "SetCaption text1 \"";
    for (const char c : kInstructionTexts[step])
        line += c == '\r' ? std::string("\\r") : std::string(1, c);
    return line + "\"\n";
}

// The worked example: load, double-click, then the four steps, every call in order.
const std::string kWorkedExample = R"(SetCaption clr(0) "1 kOhm"
SetCaption clr(1) "1,5 kOhm"
SetCaption clr(2) "2,2 kOhm"
SetCaption clr(3) "3,3 kOhm"
SetCaption clr(4) "4,7 kOhm"
SetCaption cle(0) "12 mA"
SetCaption cle(1) "10 V"
SetCaption cle(2) "5 V"
SetCaption cli1(0) ""
SetCaption cli2(0) ""
SetCaption cli3(0) ""
SetCaption cli1(1) ""
SetCaption cli2(1) ""
SetCaption cli3(1) ""
SetCaption cli1(2) ""
SetCaption cli2(2) ""
SetCaption cli3(2) ""
SetCaption cli1(3) ""
SetCaption cli2(3) ""
SetCaption cli3(3) ""
SetVisible Picture1 false
SetVisible Label3 false
SetEnabled Label1(0) false
SetCaption text1 ""
SetEnabled Label1(1) true
SetVisible Label2(0) false
SetVisible Label2(1) true
SetVisible Label2(2) true
SetCaption cli1(0) "12"
SetCaption cli2(0) "-2,59"
SetCaption cli3(0) "-9,41"
)" + instructionLine(0)
    + R"(SetEnabled Label1(1) false
SetCaption text1 ""
SetEnabled Label1(2) true
SetVisible Label2(0) true
SetVisible Label2(1) false
SetVisible Label2(2) true
SetCaption cli1(1) "0"
SetCaption cli2(1) "-0,98"
SetCaption cli3(1) "0,98"
)" + instructionLine(1)
    + R"(SetEnabled Label1(2) false
SetCaption text1 ""
SetEnabled Label1(3) true
SetVisible Label2(0) true
SetVisible Label2(1) true
SetVisible Label2(2) false
SetCaption cli1(2) "0"
SetCaption cli3(2) "-0,49"
SetCaption cli2(2) "0,49"
)" + instructionLine(2)
    + R"(SetEnabled Label1(3) false
SetCaption text1 ""
SetEnabled Label1(4) true
SetVisible Label2(0) false
SetVisible Label2(1) false
SetVisible Label2(2) false
SetCaption cli1(3) "12,00"
SetCaption cli2(3) "-3,08"
SetCaption cli3(3) "-8,92"
)" + instructionLine(3);

TEST(Transcript, WorkedExampleMakesExactlyTheseCallsInThisOrder)
{
    ExerciseFixture f(workedExampleDraws());
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // Each button disables itself, empties text1, enables the next button and fills its row of the
    // table before the instruction appears. The last of the four enables button 4, which stays
    // unclicked here.
    for (int button = 0; button < 4; ++button)
        f.exercise.Label1_Click(button);
    EXPECT_EQ(transcript(f.surface), kWorkedExample);
}

TEST(Transcript, WiederholenClearsTheInstructionThenDrawsAgain)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    ExerciseFixture f(draws);
    f.exercise.Form_Load();
    for (int button = 0; button < 4; ++button)
        f.exercise.Label1_Click(button);
    // Counted just before the click, so that the comparison below sees the calls of button 4
    // alone.
    const std::size_t before = f.surface.calls().size();
    f.exercise.Label1_Click(4);

    // The same draws again: the button switch, then exactly the calls of the load.
    const std::string worked = kWorkedExample;
    // The double-click's first call marks the end of the load, so this keeps the lines from clr(0)
    // to cli3(3).
    const std::string load = worked.substr(0, worked.find("SetVisible Picture1"));
    EXPECT_EQ(transcript(f.surface, before),
        "SetEnabled Label1(4) false\nSetCaption text1 \"\"\nSetEnabled Label1(0) true\n" + load);
}

// Circuit 7, R0 3,3, R1 1,5, R2 1 kOhm, Iq 5 mA, Uq1 20 V, worked by hand: Iq alone sees
// R0 || (R1 + R2), Uq1 alone drives one loop through all three resistors. It has no R3, R4 and
// Uq2, so no caption and no cover of theirs, and its two steps lead to "Gesamt" as button 3.
const std::string kCircuit7Example = R"(SetCaption clr(0) "3,3 kOhm"
SetCaption clr(1) "1,5 kOhm"
SetCaption clr(2) "1 kOhm"
SetCaption cle(0) "5 mA"
SetCaption cle(1) "20 V"
SetCaption cli1(0) ""
SetCaption cli2(0) ""
SetCaption cli3(0) ""
SetCaption cli1(1) ""
SetCaption cli2(1) ""
SetCaption cli3(1) ""
SetCaption cli1(3) ""
SetCaption cli2(3) ""
SetCaption cli3(3) ""
SetEnabled Label1(0) false
SetCaption text1 ""
SetEnabled Label1(1) true
SetVisible Label2(0) false
SetVisible Label2(1) true
SetCaption cli1(0) "2,16"
SetCaption cli2(0) "2,84"
SetCaption cli3(0) "2,84"
SetCaption text1 "1. Schritt:\rSpannungsquelle 1 durch Kurzschluss ersetzen, durch Stromquelle hervorgerufene Teilströme ausrechnen."
SetEnabled Label1(1) false
SetCaption text1 ""
SetEnabled Label1(3) true
SetVisible Label2(0) true
SetVisible Label2(1) false
SetCaption cli1(1) "-3,45"
SetCaption cli2(1) "3,45"
SetCaption cli3(1) "3,45"
SetCaption text1 "2. Schritt:\rStromquelle durch Trennung ersetzen, durch Spannungsquelle 1 hervorgerufene Teilströme ausrechnen."
SetEnabled Label1(3) false
SetCaption text1 ""
SetEnabled Label1(4) true
SetVisible Label2(0) false
SetVisible Label2(1) false
SetCaption cli1(3) "-1,29"
SetCaption cli2(3) "6,29"
SetCaption cli3(3) "6,29"
SetCaption text1 "3. Schritt:\rTeilströme addieren."
)";

TEST(Transcript, CircuitSevenMakesExactlyTheseCallsInThisOrder)
{
    // One draw per resistor it has and one per source: E6 positions 3, 1, 0, then 5 and 20.
    ExerciseFixture f({ 3.5 / 6, 1.5 / 6, 0.5 / 6, 4.5 / 24, 19.5 / 24 },
        Locale { Language::German, "," }, ExerciseMode::Demonstration, 7);
    f.exercise.Form_Load();
    for (const int button : { 0, 1, 3 })
        f.exercise.Label1_Click(button);
    EXPECT_EQ(transcript(f.surface), kCircuit7Example);
}

// Circuit 3 in the self-check, R0 1,5, R1 3,3, R2 6,8 kOhm, Iq 4 mA, Uq1 10 V: the first step
// offers the two sources it has, the voltage source opened is marked wrong, then shorted right,
// and an I1 from the swapped divider, −Iq · R0 / (R0 + R1) = −1,25 mA, is named as such.
const std::string kCircuit3Practice = R"(SetEnabled Label1(0) false
SetCaption text1 ""
SetVisible Label2(0) false
SetVisible Label2(1) false
OpenSourceChoice source(0) "Stromquelle: wirkt in diesem Schritt" acting
OpenSourceChoice source(1) "Spannungsquelle 1: nicht ersetzt" idle
SetCaption text1 "1. Schritt:\rNur die Stromquelle wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, zweimal für Unterbrechung."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetVisible Label2(1) true
SetVisible Line1(0) false
SetSourceChoiceName source(1) "Spannungsquelle 1: Unterbrechung"
SetSourceMark source(1) wrong
SetFeedback "Spannungsquelle 1: Eine abgeschaltete Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss, nicht wie eine Unterbrechung."
SetVisible Label2(1) true
SetVisible Line1(0) true
SetSourceChoiceName source(1) "Spannungsquelle 1: Kurzschluss"
SetSourceMark source(1) none
SetSourceMark source(1) right
CloseSourceChoice source(0)
CloseSourceChoice source(1)
SetVisible Label2(0) false
SetVisible Line2 false
SetVisible Label2(1) true
SetVisible Line1(0) true
OpenAnswerField cli1(0) "I1 in Schritt 1, in Milliampere"
OpenAnswerField cli2(0) "I2 in Schritt 1, in Milliampere"
OpenAnswerField cli3(0) "I3 in Schritt 1, in Milliampere"
SetCaption text1 "1. Schritt:\rSpannungsquelle 1 durch Kurzschluss ersetzen, durch Stromquelle hervorgerufene Teilströme ausrechnen."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetFeedback "Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts."
SetAnswerMark cli1(0) wrong
SetAnswerMark cli2(0) right
SetAnswerMark cli3(0) right
SetDrawingMarks arrow(0) asked, arrow(2)
SetFeedback "I1: Beim Stromteiler sind die Widerstände vertauscht: Durch jeden Zweig fließt der Anteil, der zum Widerstand des anderen Zweiges gehört.\rDenken Sie an die Knotenregel: In dieser Schaltung gilt I1 + I2 + I3 = 0 und I2 = Iq mit Iq = 4 mA in diesem Schritt, Ihre drei Werte erfüllen das aber nicht."
)";

TEST(Transcript, CircuitThreeSelfCheckMakesExactlyTheseCalls)
{
    ExerciseFixture f({ 1.5 / 6, 3.5 / 6, 5.5 / 6, 3.5 / 24, 9.5 / 24 },
        Locale { Language::German, "," }, ExerciseMode::Practice, 3);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    const std::size_t before = f.surface.calls().size();
    f.exercise.Label1_Click(0);
    f.exercise.Replace_Change(1, Replacement::Open);
    f.exercise.Check_Click();
    f.exercise.Replace_Change(1, Replacement::Short);
    f.exercise.Check_Click();
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "-1,25");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "4");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-1,25");
    f.exercise.Check_Click();
    EXPECT_EQ(transcript(f.surface, before), kCircuit3Practice);
}

TEST(Transcript, EscapesBackslashQuoteAndCarriageReturn)
{
    using Call = RecordingSurface::Call;
    // A caption call carries a text, the other two kinds a flag. The index in parentheses appears
    // for Label1 and Label2, which are given one, and not for text1.
    EXPECT_EQ(transcriptLine({ Call::Kind::Caption, { ControlName::text1 }, "a\\b\"c\rd" }),
        R"(SetCaption text1 "a\\b\"c\rd")");
    EXPECT_EQ(transcriptLine({ Call::Kind::Enabled, { ControlName::Label1, 3 }, {}, true }),
        "SetEnabled Label1(3) true");
    EXPECT_EQ(transcriptLine({ Call::Kind::Visible, { ControlName::Label2, 1 }, {}, false }),
        "SetVisible Label2(1) false");
}

} // namespace
