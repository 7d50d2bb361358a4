/*
 * Drives a superposition exercise through its event handlers, as a student's clicks and typing
 * would, against a recording surface, and compares the recorded calls, the state of the controls
 * and the German and English feedback with what is expected. The tests that run an exercise load
 * the form, double-click the picture and work through rows 0 to 2 for the steps and row 3 for the
 * total. In the self-check mode a step first asks for the replacement of the idle sources and then
 * for three currents. Scripted draws fix the values, and a test that has a second exercise drawn
 * supplies them twice. Some feedback tests hand verdicts straight to feedbackText.
 */
#include "logic/practicewording.h"
#include "scene/controltable.h"
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// Joins the calls from index first on, each ended by a newline, which is why the expected raw
// strings close on a line of their own. A test that notes calls().size() before an action and
// passes it as first gets the calls made since then; if there are none, the result is empty.
std::string transcript(const RecordingSurface& surface, std::size_t first = 0)
{
    std::string lines;
    for (std::size_t i = first; i < surface.calls().size(); ++i)
        lines += transcriptLine(surface.calls()[i]) + '\n';
    return lines;
}

// What loading the worked example writes: R0 to R4, the current source, the two voltage sources,
// then the twelve table cells emptied row by row. Tests that draw the same values a second time
// expect this block again at the end of their transcript.
const std::string kLoad = R"(SetCaption clr(0) "1 kOhm"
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
)";

// The self-check mode shows the components' names.
const std::string kNamesShown = R"(SetVisible clrName(0) true
SetVisible clrName(1) true
SetVisible clrName(2) true
SetVisible clrName(3) true
SetVisible clrName(4) true
SetVisible cleName(0) true
SetVisible cleName(1) true
SetVisible cleName(2) true
)";

// The worked example in the self-check mode: at step 1 a click on the acting source, voltage
// source 2 opened and checked, then short-circuited; the row typed with a wrong sign, checked,
// mended and checked again; step 2 opened under step 1's feedback and worked solution, each named
// by its row, which stand until step 2's replacement is revealed; its row revealed too; a check and
// a reveal on the finished row change nothing.
const std::string kSelfCheck
    = "SetMode practice\n" + kNamesShown + kLoad + R"(SetVisible Picture1 false
SetVisible Label3 false
SetEnabled Label1(0) false
SetCaption text1 ""
SetVisible Label2(0) false
SetVisible Label2(1) false
SetVisible Label2(2) false
OpenSourceChoice source(0) "Stromquelle: wirkt in diesem Schritt" acting
OpenSourceChoice source(1) "Spannungsquelle 1: nicht ersetzt" idle
OpenSourceChoice source(2) "Spannungsquelle 2: nicht ersetzt" idle
SetCaption text1 "1. Schritt:\rNur die Stromquelle wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, zweimal für Unterbrechung."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetFeedback "Stromquelle wirkt in diesem Schritt: Sie bleibt, wie sie ist. Ersetzt werden nur die anderen Quellen."
SetVisible Label2(1) true
SetVisible Line1(0) true
SetSourceChoiceName source(1) "Spannungsquelle 1: Kurzschluss"
SetVisible Label2(2) true
SetVisible Line1(1) true
SetSourceChoiceName source(2) "Spannungsquelle 2: Kurzschluss"
SetVisible Label2(2) true
SetVisible Line1(1) false
SetSourceChoiceName source(2) "Spannungsquelle 2: Unterbrechung"
SetSourceMark source(1) right
SetSourceMark source(2) wrong
SetFeedback "Spannungsquelle 2: Eine abgeschaltete Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss, nicht wie eine Unterbrechung."
SetVisible Label2(2) false
SetVisible Line1(1) true
SetSourceChoiceName source(2) "Spannungsquelle 2: nicht ersetzt"
SetSourceMark source(2) none
SetVisible Label2(2) true
SetVisible Line1(1) true
SetSourceChoiceName source(2) "Spannungsquelle 2: Kurzschluss"
SetSourceMark source(1) right
SetSourceMark source(2) right
CloseSourceChoice source(0)
CloseSourceChoice source(1)
CloseSourceChoice source(2)
SetVisible Label2(0) false
SetVisible Line2 false
SetVisible Label2(1) true
SetVisible Line1(0) true
SetVisible Label2(2) true
SetVisible Line1(1) true
OpenAnswerField cli1(0) "I1 in Schritt 1, in Milliampere"
OpenAnswerField cli2(0) "I2 in Schritt 1, in Milliampere"
OpenAnswerField cli3(0) "I3 in Schritt 1, in Milliampere"
SetCaption text1 "1. Schritt:\rSpannungsquellen 1 und 2 durch Kurzschlüsse ersetzen, durch Stromquelle  hervorgerufene Teilströme ausrechnen."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetFeedback "Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts."
SetAnswerMark cli1(0) right
SetAnswerMark cli2(0) wrong
SetAnswerMark cli3(0) right
SetDrawingMarks arrow(1)
SetFeedback "I2: Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv, wenn er in den oberen mittleren Knoten fließt.\rDenken Sie an die Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre drei Werte ergeben zusammen aber nicht 0."
SetAnswerMark cli2(0) none
SetAnswerMark cli1(0) right
SetAnswerMark cli2(0) right
SetAnswerMark cli3(0) right
CloseAnswerField cli1(0)
CloseAnswerField cli2(0)
CloseAnswerField cli3(0)
SetCaption cli1(0) "12"
SetCaption cli2(0) "-2,59"
SetCaption cli3(0) "-9,41"
SetDrawingMarks none
SetFeedback "Richtig! Alle drei Ströme stimmen."
SetWorkedSolution "I1 = Iq = 12 mA\rR2 + R3 + R4 = 2,2 kOhm + 3,3 kOhm + 4,7 kOhm = 10,2 kOhm\rI2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kOhm / 10,2 kOhm = −2,59 mA\rI3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −12 mA · 8 kOhm / 10,2 kOhm = −9,41 mA\rR0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom Iq sie nicht ändern."
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetEnabled Label1(1) true
SetEnabled Label1(1) false
SetCaption text1 ""
SetVisible Label2(0) false
SetVisible Label2(1) false
SetVisible Label2(2) false
OpenSourceChoice source(0) "Stromquelle: nicht ersetzt" idle
OpenSourceChoice source(1) "Spannungsquelle 1: wirkt in diesem Schritt" acting
OpenSourceChoice source(2) "Spannungsquelle 2: nicht ersetzt" idle
SetCaption text1 "2. Schritt:\rNur Spannungsquelle 1 wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, zweimal für Unterbrechung."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetFeedback "2. Schritt:\rNur Spannungsquelle 1 wirkt. Klicken Sie jede andere Quelle an: einmal für Kurzschluss, zweimal für Unterbrechung.\rSchritt 1: Richtig! Alle drei Ströme stimmen."
SetWorkedSolution "Schritt 1:\rI1 = Iq = 12 mA\rR2 + R3 + R4 = 2,2 kOhm + 3,3 kOhm + 4,7 kOhm = 10,2 kOhm\rI2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kOhm / 10,2 kOhm = −2,59 mA\rI3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −12 mA · 8 kOhm / 10,2 kOhm = −9,41 mA\rR0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom Iq sie nicht ändern."
CloseSourceChoice source(0)
CloseSourceChoice source(1)
CloseSourceChoice source(2)
SetVisible Label2(0) true
SetVisible Line2 false
SetVisible Label2(1) false
SetVisible Line1(0) true
SetVisible Label2(2) true
SetVisible Line1(1) true
OpenAnswerField cli1(1) "I1 in Schritt 2, in Milliampere"
OpenAnswerField cli2(1) "I2 in Schritt 2, in Milliampere"
OpenAnswerField cli3(1) "I3 in Schritt 2, in Milliampere"
SetCaption text1 "2. Schritt:\rStromquelle durch Trennung und Spannungsquelle 2 durch Kurzschluss ersetzen, durch Spannungsquelle 1 hervorgerufene Teilströme ausrechnen."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetFeedback "Die richtige Ersetzung ist jetzt eingezeichnet. Berechnen Sie jetzt die Teilströme dieses Schritts."
SetWorkedSolution ""
CloseAnswerField cli1(1)
CloseAnswerField cli2(1)
CloseAnswerField cli3(1)
SetCaption cli1(1) "0"
SetCaption cli2(1) "-0,98"
SetCaption cli3(1) "0,98"
SetFeedback "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter."
SetWorkedSolution "I1 = 0 mA\rR2 + R3 + R4 = 2,2 kOhm + 3,3 kOhm + 4,7 kOhm = 10,2 kOhm\rI2 = −Uq1 / (R2 + R3 + R4) = −10 V / 10,2 kOhm = −0,98 mA\rI3 = Uq1 / (R2 + R3 + R4) = 10 V / 10,2 kOhm = 0,98 mA\rR0 und R1 kommen nicht vor: Die Stromquelle ist durch eine Trennung ersetzt, ihr Zweig führt keinen Strom, daher I1 = 0."
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetEnabled Label1(2) true
)";

// The expected text is compared as a whole, so an added, missing or reordered call fails even
// where the final screen would look the same. The mode and the names come before the load; the
// lines after it follow the clicks below in order.
TEST(SelfCheck, WorkedExampleMakesExactlyTheseCallsInThisOrder)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // Opening step 1 disables its own button, uncovers the three sources and opens a choice for
    // each, source 0 as acting and the other two as idle. Check and Reveal are enabled after the
    // instruction is set.
    f.exercise.Label1_Click(0);
    // Source 0 acts in step 1, so this click yields one SetFeedback line and leaves drawing and
    // choices as they are.
    f.exercise.Source_Click(0);
    // One click makes a short circuit: the cover Label2(1) appears with Line1(0) drawn across it.
    // Source 2 is clicked twice and passes through the short circuit to the open circuit, where
    // the cover stays and Line1(1) goes.
    f.exercise.Source_Click(1);
    f.exercise.Source_Click(2);
    f.exercise.Source_Click(2);
    // Both idle sources are marked, but only the wrong one is told its rule, and the choices stay
    // open for another try.
    f.exercise.Check_Click();
    // The third click on source 2 wraps round to no replacement, which removes the cover and
    // resets the mark of source 2 alone. The fourth makes it a short circuit again.
    f.exercise.Source_Click(2);
    f.exercise.Source_Click(2);
    // With both choices right the check closes the source choices, draws covers and lines anew and
    // opens the three fields of row 0, which the entries below need.
    f.exercise.Check_Click();
    // Typing into a field without a mark records no call. The three entries are a whole number, a
    // right amount with the wrong sign, and a number with its unit. As 12 + 2,59 − 9,41 = 5,18 is
    // not 0, the feedback adds the node rule to the line on the sign.
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "12");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "2,59");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-9,41 mA");
    f.exercise.Check_Click();
    // A decimal point is read although the table shows commas. The change clears the mark of cli2
    // alone; the next check sets all three anew.
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-2.59");
    // The fields close before their captions are written. The captions take the table's own form,
    // so the typed -2.59 appears as -2,59 and the unit after -9,41 is gone. Label1(1) is enabled
    // last.
    f.exercise.Check_Click();
    // Row 0 is finished, so this check and the reveal after it must add nothing: the transcript
    // goes from enabling Label1(1) straight to the click on it.
    f.exercise.Check_Click();
    f.exercise.Reveal_Click();
    // Feedback and worked solution of step 1 are set again with the step named in front, the
    // feedback below the new instruction, so both can still be read while the replacement of step
    // 2 is chosen.
    f.exercise.Label1_Click(1);
    // The first reveal settles the replacement, source 0 open and source 2 short-circuited, and
    // opens the row. The second fills the row with 0, -0,98 and 0,98. The third reveal and the
    // check find a finished row and record nothing.
    f.exercise.Reveal_Click();
    f.exercise.Reveal_Click();
    f.exercise.Reveal_Click();
    f.exercise.Check_Click();
    EXPECT_EQ(transcript(f.surface), kSelfCheck);
}

TEST(SelfCheck, TheNextStepWaitsUntilTheRowIsRightOrShown)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // In each row the step buttons must be disabled while the fields are open, stay so after a
    // wrong check, and the next one be enabled by the reveal.
    for (int row = 0; row < 4; ++row) {
        f.openFields(row);
        // Looks at all step buttons, not just the next one, so that one left enabled from an
        // earlier row is noticed too. It is called again after the check and reads the state at
        // that moment.
        const auto anyButtonEnabled = [&] {
            for (int button = 0; button < kStepButtonCount; ++button)
                if (f.surface.isEnabled({ ControlName::Label1, button }))
                    return true;
            return false;
        };
        EXPECT_FALSE(anyButtonEnabled()) << "row " << row;
        EXPECT_TRUE(f.surface.isAnswerFieldOpen({ ControlName::cli2, row }));
        EXPECT_EQ(f.caption(ControlName::cli2, row), "");
        // 99 is wrong in every row, since I1 is 12 in step 1 and in the total and 0 in steps 2 and
        // 3. cli2 stays empty, which the Missing mark below depends on.
        f.exercise.Answer_Change({ ControlName::cli1, row }, "99");
        f.exercise.Check_Click();
        EXPECT_FALSE(anyButtonEnabled()) << "row " << row;
        EXPECT_EQ(f.surface.answerMark({ ControlName::cli1, row }), AnswerMark::Wrong);
        // Nothing typed: a mark of its own, not that of a text that is no number.
        EXPECT_EQ(f.surface.answerMark({ ControlName::cli2, row }), AnswerMark::Missing);
        f.exercise.Reveal_Click();
        // After the total row this is Label1(4), the button that starts a new exercise.
        EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, row + 1 })) << "row " << row;
        EXPECT_FALSE(f.surface.isAnswerFieldOpen({ ControlName::cli2, row }));
        EXPECT_FALSE(f.surface.isPracticeEnabled(PracticeButton::Check));
    }
    // The total row as the demonstration shows it.
    EXPECT_EQ(f.caption(ControlName::cli1, 3), "12,00");
    // The partial currents added up: −2,5882 − 0,9804 + 0,4902 = −3,0784 for I2 and −9,4118 +
    // 0,9804 − 0,4902 = −8,9216 for I3. Together with I1 = 12 they give 0.
    EXPECT_EQ(f.caption(ControlName::cli2, 3), "-3,08");
    EXPECT_EQ(f.caption(ControlName::cli3, 3), "-8,92");
}

TEST(SelfCheck, SwitchingTheModeStartsANewExerciseAsWiederholenDoes)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    // The mode switch below loads another exercise, which needs draws of its own. They are the
    // same values again, so the expected transcript can end in kLoad.
    ExerciseFixture f(draws, ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.openFields(0);
    f.exercise.Reveal_Click();
    f.openFields(1);
    const std::size_t before = f.surface.calls().size();
    // The order matters: the open row's fields close and the panel is emptied and disabled before
    // SetMode; then the names are hidden, the buttons go back to Label1(0) alone, the covers are
    // removed and the new exercise is loaded. Row 0 gets no CloseAnswerField, because its reveal
    // closed its fields already.
    f.exercise.Mode_Click(ExerciseMode::Demonstration);
    EXPECT_EQ(transcript(f.surface, before), R"(CloseAnswerField cli1(1)
CloseAnswerField cli2(1)
CloseAnswerField cli3(1)
SetFeedback ""
SetWorkedSolution ""
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetMode demonstration
SetVisible clrName(0) false
SetVisible clrName(1) false
SetVisible clrName(2) false
SetVisible clrName(3) false
SetVisible clrName(4) false
SetVisible cleName(0) false
SetVisible cleName(1) false
SetVisible cleName(2) false
SetEnabled Label1(1) false
SetEnabled Label1(2) false
SetEnabled Label1(3) false
SetEnabled Label1(4) false
SetCaption text1 ""
SetEnabled Label1(0) true
SetVisible Label2(0) false
SetVisible Label2(1) false
SetVisible Label2(2) false
)" + kLoad);
    // The same mode again changes nothing; the demonstration fills the row at once.
    const std::size_t switched = f.surface.calls().size();
    // Comparing the number of calls shows that the repeated mode click records nothing at all. The
    // screen alone could not tell a reload of equal values from no action.
    f.exercise.Mode_Click(ExerciseMode::Demonstration);
    EXPECT_EQ(f.surface.calls().size(), switched);
    f.exercise.Label1_Click(0);
    EXPECT_EQ(f.caption(ControlName::cli2, 0), "-2,59");
    EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 1 }));
}

TEST(SelfCheck, TheDemonstrationNeverCallsTheSelfCheckOperations)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    // Without a mode argument the fixture gives the demonstration.
    ExerciseFixture f(draws);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // Check, Reveal and a typed answer come before each step button, so they are tried in every
    // state from the untouched exercise to the finished total. The last button starts a new
    // exercise, which takes the second set of draws.
    for (int button = 0; button < kStepButtonCount; ++button) {
        f.exercise.Check_Click();
        f.exercise.Reveal_Click();
        // Button 4 has no table row of its own; the remainder turns it into row 0 and keeps the
        // index in range.
        f.exercise.Answer_Change({ ControlName::cli1, button % 4 }, "1");
        f.exercise.Label1_Click(button);
    }
    using Kind = RecordingSurface::Call::Kind;
    for (const RecordingSurface::Call& call : f.surface.calls())
        EXPECT_TRUE(
            call.kind == Kind::Caption || call.kind == Kind::Enabled || call.kind == Kind::Visible)
            << transcriptLine(call);
}

TEST(SelfCheck, WiederholenEmptiesThePanelAndDrawsANewExercise)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    ExerciseFixture f(draws, ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    for (int row = 0; row < 4; ++row) {
        f.openFields(row);
        f.exercise.Reveal_Click();
    }
    // Makes sure there is a worked solution to clear, as the empty SetWorkedSolution expected
    // below would otherwise show little.
    EXPECT_NE(f.surface.workedSolution(), "");
    const std::size_t before = f.surface.calls().size();
    // Less has to be undone here than at a mode switch: no field is open, Check and Reveal were
    // disabled when the total was finished, and mode and names stay as they are.
    f.exercise.Label1_Click(4);
    EXPECT_EQ(transcript(f.surface, before), R"(SetEnabled Label1(4) false
SetCaption text1 ""
SetEnabled Label1(0) true
SetFeedback ""
SetWorkedSolution ""
)" + kLoad);
}

} // namespace

namespace {

TEST(SelfCheck, ACodeStartedMidRowPutsTheOpenRowAway)
{
    // StartExercise below is handed its values, so one set of draws is given. It takes the
    // resistors as indices, where 5 means 6,8 kOhm and 0 means 1,0 kOhm, and the sources as plain
    // values.
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.openFields(0);
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "7");
    f.exercise.Check_Click();
    // Row 0 now has one wrong and two missing answers and feedback on them. If there were none,
    // the later test for empty feedback would show nothing, so the test stops here.
    ASSERT_NE(f.surface.feedback(), "");

    // E = (24, 1, 7), R = (6.8, 6.8, 1.0, 1.5, 2.2).
    f.exercise.StartExercise({ { 5, 5, 0, 1, 2 }, { 24, 1, 7 } });
    for (const ControlName column : { ControlName::cli1, ControlName::cli2, ControlName::cli3 })
        EXPECT_FALSE(f.surface.isAnswerFieldOpen({ column, 0 }));
    EXPECT_EQ(f.surface.feedback(), "");
    EXPECT_EQ(f.surface.workedSolution(), "");
    EXPECT_FALSE(f.surface.isPracticeEnabled(PracticeButton::Check));
    EXPECT_FALSE(f.surface.isPracticeEnabled(PracticeButton::Reveal));
    EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 0 }));
    EXPECT_EQ(f.caption(ControlName::cle, 0), "24 mA");

    // The new exercise's first step opens its own row for the new values.
    f.openFields(0);
    // With the new values step 1 gives I2 = −24 · 1,0 / (1,0 + 1,5 + 2,2) = −5,11 and I3 = −24 ·
    // 3,7 / 4,7 = −18,89. Judged by the first exercise, where I1 is 12, these answers would be
    // wrong and Label1(1) would stay disabled.
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "24");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-5,11");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-18,89");
    f.exercise.Check_Click();
    EXPECT_EQ(f.caption(ControlName::cli2, 0), "-5,11");
    EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 1 }));
}

// How a source looks for each choice: whether its cover is shown, and whether the line across
// its place is (Line2 for the current source, Line1 for a voltage source).
struct Look
{
    // Label2 at the source's index, which hides the source in the drawing. Covered with a line
    // across reads as a short circuit, covered without a line as an open circuit.
    bool cover;
    // Also meaningful without a cover: an unreplaced voltage source has its line and the current
    // source has none, hence true for the one and false for the other in the rows with no choice.
    bool line;
};

// One idle source in one step with one choice. Three steps with two idle sources and three choices
// each make the 18 rows of the table below; the acting source, whose index equals the step, has no
// row.
struct ReplacementCase
{
    // Counted from 0, so step 1 means the step the student sees as 2.
    int step;
    // 0 is the current source, 1 and 2 are the voltage sources.
    int source;
    Replacement choice;
    // Compared with replacementKindName. An open voltage source is "opened" and a short-circuited
    // current source "shorted"; the expected mark is derived from this text as well.
    const char* verdict;
    Look look;
};

using Rp = Replacement;

// Every idle source of every step with every choice; the verdicts by the rule that an idle
// voltage source is a short circuit and an idle current source an open circuit.
const ReplacementCase kReplacements[] = {
    { 0, 1, Rp::None, "empty", { false, true } },
    { 0, 1, Rp::Short, "correct", { true, true } },
    { 0, 1, Rp::Open, "opened", { true, false } },
    { 0, 2, Rp::None, "empty", { false, true } },
    { 0, 2, Rp::Short, "correct", { true, true } },
    { 0, 2, Rp::Open, "opened", { true, false } },
    { 1, 0, Rp::None, "empty", { false, false } },
    { 1, 0, Rp::Short, "shorted", { true, true } },
    { 1, 0, Rp::Open, "correct", { true, false } },
    { 1, 2, Rp::None, "empty", { false, true } },
    { 1, 2, Rp::Short, "correct", { true, true } },
    { 1, 2, Rp::Open, "opened", { true, false } },
    { 2, 0, Rp::None, "empty", { false, false } },
    { 2, 0, Rp::Short, "shorted", { true, true } },
    { 2, 0, Rp::Open, "correct", { true, false } },
    { 2, 1, Rp::None, "empty", { false, true } },
    { 2, 1, Rp::Short, "correct", { true, true } },
    { 2, 1, Rp::Open, "opened", { true, false } },
};

// The current source has Line2, which takes no index. The voltage sources share Line1 counted from
// 0, so source 2 gives Line1(1).
ControlId lineOver(int source)
{
    return source == 0 ? ControlId { ControlName::Line2 }
                       : ControlId { ControlName::Line1, source - 1 };
}

// The practice exercise at the given step's replacement, with the earlier steps revealed.
void startReplacing(ExerciseFixture& f, int step)
{
    // Needs a fixture in practice mode that has not been loaded yet; in the demonstration the
    // reveals below would do nothing.
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    for (int row = 0; row < step; ++row) {
        f.exercise.Label1_Click(row);
        // Two reveals per step: the first settles the replacement and opens the row, the second
        // fills the row and so enables the button of the next step.
        f.exercise.Reveal_Click();
        f.exercise.Reveal_Click();
    }
    // For steps 0 to 2 this stops at the choice of replacements. Step 3 is the total, which has
    // none, so its answer fields are open on return, and the tests on the total rely on that.
    f.exercise.Label1_Click(step);
}

TEST(Replacement, EveryChoiceOfEveryStepIsJudgedAndDrawnAtOnce)
{
    for (const ReplacementCase& c : kReplacements) {
        SCOPED_TRACE("step " + std::to_string(c.step + 1) + ", source " + std::to_string(c.source)
            + " " + std::string(replacementName(c.choice)));
        // A new exercise for each case, so that no choice or mark carries over from the one
        // before.
        ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
        startReplacing(f, c.step);
        ASSERT_EQ(f.exercise.replacementStep(), c.step);
        // The step starts with every source in the drawing and no choice made.
        for (int source = 0; source < kSourceCount; ++source) {
            EXPECT_FALSE(f.surface.isVisible({ ControlName::Label2, source }));
            EXPECT_TRUE(f.surface.sourceChoice(source).open);
            EXPECT_EQ(f.surface.sourceChoice(source).acting, source == c.step);
        }
        // Sets the choice directly instead of clicking through the cycle; for None it repeats the
        // state the step starts with. Cover and line are compared before the check, which shows
        // that the drawing follows the choice itself.
        f.exercise.Replace_Change(c.source, c.choice);
        EXPECT_EQ(f.surface.isVisible({ ControlName::Label2, c.source }), c.look.cover);
        EXPECT_EQ(f.surface.isVisible(lineOver(c.source)), c.look.line);
        bool found = false;
        // Looks for the entry of this case among the verdicts, and found makes sure that a list
        // without it does not pass. The acting source must not be judged at all.
        for (const auto& [source, kind] : f.exercise.replacementVerdicts()) {
            EXPECT_NE(source, c.step);
            if (source == c.source) {
                EXPECT_EQ(replacementKindName(kind), c.verdict);
                found = true;
            }
        }
        EXPECT_TRUE(found);
        f.exercise.Check_Click();
        // The other idle source is still without a choice, so even a correct case does not end the
        // replacement here. No choice counts as Missing, like an empty answer field; "opened" and
        // "shorted" both count as Wrong.
        const AnswerMark mark = std::string(c.verdict) == "correct" ? AnswerMark::Right
            : std::string(c.verdict) == "empty"                     ? AnswerMark::Missing
                                                                    : AnswerMark::Wrong;
        EXPECT_EQ(f.surface.sourceChoice(c.source).mark, mark);
    }
}

TEST(Replacement, TheRightChoicesGiveTheDemonstrationsDrawingAndOpenTheRow)
{
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        // The demonstration, clicked up to and including the same step, serves as the pattern for
        // covers, lines and instruction. Both ways of ending the replacement, by check and by
        // reveal, are held against it.
        ExerciseFixture shown(workedExampleDraws());
        shown.exercise.Form_Load();
        shown.exercise.Picture1_DblClick();
        for (int row = 0; row <= step; ++row)
            shown.exercise.Label1_Click(row);
        for (const bool reveal : { false, true }) {
            ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
            startReplacing(f, step);
            // A wrong choice first, which the right one or the reveal replaces.
            f.exercise.Replace_Change(step == 0 ? 1 : 0, Replacement::Short);
            if (reveal) {
                f.exercise.Reveal_Click();
            } else {
                // The rule for idle sources: the current source becomes an open circuit, a voltage
                // source a short circuit. In the second step, where source 1 acts, that means Open
                // for 0 and Short for 2.
                for (int source = 0; source < kSourceCount; ++source)
                    if (source != step)
                        f.exercise.Replace_Change(source, source == 0 ? Rp::Open : Rp::Short);
                f.exercise.Check_Click();
            }
            // No step waits for a replacement any more. The choices must be closed on the acting
            // source too, not just on the idle ones.
            EXPECT_FALSE(f.exercise.replacementStep());
            for (int source = 0; source < kSourceCount; ++source) {
                EXPECT_FALSE(f.surface.sourceChoice(source).open);
                EXPECT_EQ(f.surface.isVisible({ ControlName::Label2, source }),
                    shown.surface.isVisible({ ControlName::Label2, source }));
                EXPECT_EQ(f.surface.isVisible(lineOver(source)),
                    shown.surface.isVisible(lineOver(source)));
            }
            EXPECT_EQ(f.caption(ControlName::text1), shown.caption(ControlName::text1));
            EXPECT_TRUE(f.surface.isAnswerFieldOpen({ ControlName::cli2, step }));
        }
    }
}

TEST(Replacement, AClickCyclesTheChoiceAndOnTheActingSourceSaysItActs)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    startReplacing(f, 1);
    EXPECT_EQ(f.surface.sourceChoice(0).name, "Stromquelle: nicht ersetzt");
    // The fourth state repeats the first, which shows that the cycle goes on after no replacement
    // instead of stopping there.
    for (const char* state : { "Kurzschluss", "Unterbrechung", "nicht ersetzt", "Kurzschluss" }) {
        f.exercise.Source_Click(0);
        EXPECT_EQ(f.surface.sourceChoice(0).name, std::string("Stromquelle: ") + state);
    }
    const std::size_t before = f.surface.calls().size();
    // A change to the acting source is dropped without a call, while a click on it is answered
    // with feedback. The position noted before serves both comparisons, so the transcript from
    // there must hold the one line of the click.
    f.exercise.Replace_Change(1, Replacement::Short);
    EXPECT_EQ(f.surface.calls().size(), before);
    f.exercise.Source_Click(1);
    EXPECT_EQ(transcript(f.surface, before),
        "SetFeedback \"Spannungsquelle 1 wirkt in diesem Schritt: Sie bleibt, wie sie ist. "
        "Ersetzt werden nur die anderen Quellen.\"\n");
    EXPECT_EQ(f.surface.sourceChoice(1).name, "Spannungsquelle 1: wirkt in diesem Schritt");
}

TEST(Replacement, EachWrongChoiceIsToldItsRule)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    // In the third step voltage source 2 acts, so both other sources can be wrong in the same
    // check. The feedback takes them in source order, joined by a carriage return.
    startReplacing(f, 2);
    f.exercise.Replace_Change(0, Replacement::Short);
    f.exercise.Replace_Change(1, Replacement::Open);
    f.exercise.Check_Click();
    EXPECT_EQ(f.surface.feedback(),
        "Stromquelle: Eine abgeschaltete Stromquelle hat den Strom 0 und wirkt wie eine "
        "Unterbrechung, nicht wie ein Kurzschluss.\rSpannungsquelle 1: Eine abgeschaltete "
        "Spannungsquelle hat die Spannung 0 und wirkt wie ein Kurzschluss, nicht wie eine "
        "Unterbrechung.");
    // No answer field opens before the replacement is right.
    EXPECT_FALSE(f.surface.isAnswerFieldOpen({ ControlName::cli1, 2 }));
    // A changed choice loses its mark.
    f.exercise.Replace_Change(1, Replacement::None);
    // The mark goes from the changed source alone; the choice at the current source is the same as
    // when it was judged, so its mark stays.
    EXPECT_EQ(f.surface.sourceChoice(1).mark, AnswerMark::None);
    EXPECT_EQ(f.surface.sourceChoice(0).mark, AnswerMark::Wrong);
    // Both sources are judged anew. The one set back to no choice now gets the hint on how to
    // click instead of the rule it was told before.
    f.exercise.Check_Click();
    EXPECT_EQ(f.surface.feedback(),
        "Stromquelle: Eine abgeschaltete Stromquelle hat den Strom 0 und wirkt wie eine "
        "Unterbrechung, nicht wie ein Kurzschluss.\rSpannungsquelle 1: Noch nicht ersetzt: "
        "Klicken Sie die Quelle an, einmal für Kurzschluss, zweimal für Unterbrechung.");
}

TEST(Replacement, GesamtHasNoneAndLeavingMidwayRestoresTheDrawing)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    // Row 3 adds the partial currents and has no source to replace, so its fields open with the
    // click on its button.
    startReplacing(f, 3);
    EXPECT_FALSE(f.exercise.replacementStep());
    EXPECT_TRUE(f.surface.isAnswerFieldOpen({ ControlName::cli1, 3 }));

    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    ExerciseFixture g(draws, ",", ExerciseMode::Practice);
    startReplacing(g, 0);
    // Opening source 1 covers it and takes its line away, and the mode switch has to bring both
    // back to how they were.
    g.exercise.Replace_Change(1, Replacement::Open);
    g.exercise.Mode_Click(ExerciseMode::Demonstration);
    for (int source = 0; source < kSourceCount; ++source) {
        EXPECT_FALSE(g.surface.sourceChoice(source).open);
        EXPECT_FALSE(g.surface.isVisible({ ControlName::Label2, source }));
    }
    // As the demonstration starts: both voltage sources' lines, no line over the current source.
    EXPECT_TRUE(g.surface.isVisible({ ControlName::Line1, 0 }));
    EXPECT_TRUE(g.surface.isVisible({ ControlName::Line1, 1 }));
    EXPECT_FALSE(g.surface.isVisible({ ControlName::Line2 }));
    // The names belong to the self-check mode; this one stands for them all.
    EXPECT_FALSE(g.surface.isVisible({ ControlName::clrName, 2 }));
}

} // namespace

namespace {

using K = AnswerKind;
using P = AnswerProblem;

TEST(Feedback, TheNodeRuleReminderComesOnlyWithAFieldThatIsNotRight)
{
    // Each within its tolerance, together 0,11 off: right, and no contradiction beside it.
    EXPECT_EQ(feedbackText(
                  { { { K::Correct, P::None }, { K::Correct, P::None }, { K::Correct, P::None } } },
                  { 12.0, -2.61, -9.5 }, localeOf(Language::German)),
        "Richtig! Alle drei Ströme stimmen.");
    // Both conditions for the reminder are met here: I2 is not right, and 12 + 2,59 − 9,41 = 5,18
    // is not 0.
    EXPECT_EQ(
        feedbackText({ { { K::Correct, P::None }, { K::Sign, P::None }, { K::Correct, P::None } } },
            { 12.0, 2.59, -9.41 }, localeOf(Language::German)),
        "I2: Der Betrag stimmt, das Vorzeichen nicht: Jeder Strom zählt positiv, wenn er in den "
        "oberen mittleren Knoten fließt.\rDenken Sie an die Knotenregel: Am oberen mittleren "
        "Knoten gilt I1 + I2 + I3 = 0, Ihre drei Werte ergeben zusammen aber nicht 0.");
}

// Under an Arabic locale the table shows -2\u066b59, and so the student types it.
TEST(SelfCheck, AnswersInTheSeparatorTheTableShowsAreRead)
{
    // A full Locale sets language and separator independently: English texts with U+066B between
    // the digits.
    ExerciseFixture f(
        workedExampleDraws(), Locale { Language::English, "\u066b" }, ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.openFields(0);
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "12");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-2\u066b59");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-9\u066b41 mA");
    f.exercise.Check_Click();
    EXPECT_EQ(f.surface.feedback(), "Correct! All three currents are right.");
}

// The example of a number to type shows the separator of the numbers on the screen, whatever
// the language: a German window under a C locale shows 6.8 kOhm.
TEST(Feedback, TheExampleNumberHasTheShownSeparator)
{
    // Three kinds of unreadable entry, one per field, each with a text of its own that contains
    // the example number.
    const std::array<FieldVerdict, kCurrentCount> verdicts { { { K::NotANumber, P::NotANumber },
        { K::NotANumber, P::GroupSeparator }, { K::NotANumber, P::LookAlikeDigits } } };
    EXPECT_EQ(feedbackText(verdicts, {}, Locale { Language::German, "." }),
        "I1: Das ist keine Zahl. Bitte eine Zahl wie -2.59 eingeben.\r"
        "I2: Bitte ohne Tausendertrennzeichen schreiben, zum Beispiel -2.59.\r"
        "I3: Diese Ziffern sehen aus wie Ziffern, sind aber andere Zeichen (etwa arabisch-indische "
        "oder breite Ziffern): Bitte die Ziffern 0 bis 9 der Tastatur verwenden, zum Beispiel "
        "-2.59.");
    // The two right fields get no line, and the closing praise is left out, as it needs all three
    // right.
    EXPECT_EQ(feedbackText({ { { K::NotANumber, P::NotANumber }, { K::Correct, P::None },
                               { K::Correct, P::None } } },
                  {}, Locale { Language::English, "\u066b" }),
        "I1: That is not a number. Please enter a number such as -2\u066b59.");
}

TEST(Feedback, RightWithARemarkGivesTheExactTotalOrTheTablesUnit)
{
    // A rounded sum and a value given in ampere both count as right, so the praise follows the
    // remarks. The exact total −0.14926 is written as −0,1493 with a no-break space before the
    // unit. The values add up to 12 − 0,16 − 8,92 = 2,92, yet no node rule appears, because no
    // field is wrong.
    EXPECT_EQ(feedbackText({ { { K::Correct, P::None },
                               { K::RoundedSum, P::None, AnswerUnit::None, -0.14926 },
                               { K::Correct, P::None, AnswerUnit::Ampere } } },
                  { 12.0, -0.16, -8.92 }, localeOf(Language::German)),
        "I2: Richtig aus den gerundeten Teilströmen der Tabelle addiert. Genau ist I2 = "
        "−0,1493\u00a0"
        "mA.\rI3: Richtig. Die Tabelle nennt die Ströme in mA.\rRichtig! Alle drei Ströme "
        "stimmen.");
}

// Where a wrong replacement or a total's step explains a value, the feedback names it: the sources
// in source order, two together; the steps counted from 1, every one that fits.
TEST(Feedback, NamesTheWrongReplacementAndTheStepsOfTheTotal)
{
    // Puts the verdict on I2 between two right fields, so the text is the I2 line alone. The three
    // zeros add up to 0, which keeps the node rule out although I2 is not right.
    const auto line = [](FieldVerdict verdict, Language language) {
        return feedbackText({ { { K::Correct, P::None }, verdict, { K::Correct, P::None } } },
            { 0.0, 0.0, 0.0 }, localeOf(language));
    };
    // A source's index is also the number in its name, and 0 is the current source. The verdict
    // lists just the sources: the text calls a voltage source open and the current source
    // short-circuited, the one wrong replacement each can have.
    const FieldVerdict opened { .kind = K::Replacement, .problem = P::None, .wrongSources = { 2 } };
    const FieldVerdict both {
        .kind = K::Replacement, .problem = P::None, .wrongSources = { 0, 2 }
    };
    // Steps are stored from 0 and told from 1, so { 1 } reads as Schritt 2. Several steps are
    // alternative explanations of the same value and are therefore joined by "oder" or "or".
    const FieldVerdict oneStep { .kind = K::PartialSign, .problem = P::None, .steps = { 1 } };
    const FieldVerdict twoSteps { .kind = K::MissingStep, .problem = P::None, .steps = { 0, 1 } };
    const FieldVerdict threeSteps {
        .kind = K::MissingStep, .problem = P::None, .steps = { 0, 1, 2 }
    };
    EXPECT_EQ(line(opened, Language::German),
        "I2: Dieser Wert ist gerechnet, als wäre Spannungsquelle 2 geöffnet. Rechnen Sie mit der "
        "Ersetzung, die die Zeichnung zeigt: Eine abgeschaltete Spannungsquelle ist ein "
        "Kurzschluss, eine abgeschaltete Stromquelle eine Unterbrechung.");
    EXPECT_EQ(line(both, Language::English),
        "I2: This value is computed as if the current source were short-circuited and voltage "
        "source 2 were open. Compute with the replacement the drawing shows: an idle voltage "
        "source is a short circuit, an idle current source an open circuit.");
    EXPECT_EQ(line(oneStep, Language::German),
        "I2: Der Teilstrom aus Schritt 2 ist mit dem falschen Vorzeichen addiert: Jeder Teilstrom "
        "zählt mit dem Vorzeichen, das die Tabelle zeigt.");
    EXPECT_EQ(line(twoSteps, Language::German),
        "I2: Der Teilstrom aus Schritt 1 oder 2 fehlt in der Summe: Der Gesamtstrom ist die Summe "
        "der Teilströme aller drei Schritte.");
    EXPECT_EQ(line(threeSteps, Language::English),
        "I2: The partial current from step 1, 2 or 3 is missing from the sum: the total current "
        "is the sum of the partial currents of all three steps.");
}

// 12 V and 1 V over 2,2, 2,2, 3,3, 4,7 and 3,3 kOhm: in step 3 I2 = 1 V / 11,3 kOhm = 0,0885 mA.
// A bare 0 is what voltage source 1 opened gives, and the drawing was just confirmed right.
TEST(Feedback, ABareZeroForASmallCurrentIsToldAsTheComputationThatGivesIt)
{
    // The first five draws give the resistors, of which R2, R3 and R4 carry the current of step 3:
    // 3,3 + 4,7 + 3,3 = 11,3 kOhm.
    ExerciseFixture f(
        { 0.35, 0.35, 0.55, 0.7, 0.55, 0.38, 0.46, 0.0 }, ",", ExerciseMode::Practice);
    startReplacing(f, 2);
    f.exercise.Replace_Change(0, Replacement::Open);
    f.exercise.Replace_Change(1, Replacement::Short);
    f.exercise.Check_Click();
    ASSERT_EQ(f.surface.feedback(),
        "Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts.");
    // I1 = 0 is right, because the open current source leaves its branch without current, and
    // −0,0885 rounds to the typed -0,09 for I3. Only I2 gets a line, and since 0 + 0 − 0,09 is not
    // 0 the node rule follows.
    f.exercise.Answer_Change({ ControlName::cli1, 2 }, "0");
    f.exercise.Answer_Change({ ControlName::cli2, 2 }, "0");
    f.exercise.Answer_Change({ ControlName::cli3, 2 }, "-0,09");
    f.exercise.Check_Click();
    EXPECT_EQ(f.surface.feedback(),
        "I2: Dieser Wert ist gerechnet, als wäre Spannungsquelle 1 geöffnet. Rechnen Sie mit der "
        "Ersetzung, die die Zeichnung zeigt: Eine abgeschaltete Spannungsquelle ist ein "
        "Kurzschluss, eine abgeschaltete Stromquelle eine Unterbrechung.\rDenken Sie an die "
        "Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre drei Werte ergeben "
        "zusammen aber nicht 0.");
}

// The worked example's total I2 is -2,5882 - 0,9804 + 0,4902 = -3,0784 mA: -2,10 leaves out
// step 2, 2,10 takes step 1's -2,5882 with the wrong sign.
TEST(Feedback, TheTotalNamesTheStepItsMistakeComesFrom)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    startReplacing(f, 3);
    // The two wrong totals differ in their sign alone but come from different steps: −2,5882 +
    // 0,4902 = −2,098 and 2,5882 − 0,9804 + 0,4902 = 2,098.
    const std::pair<const char*, const char*> cases[] = {
        { "-2,10", "I2: Der Teilstrom aus Schritt 2 fehlt in der Summe" },
        { "2,10", "I2: Der Teilstrom aus Schritt 1 ist mit dem falschen Vorzeichen addiert" },
    };
    // I1 and I3 are right and typed once. A wrong check leaves the row open with its entries, so
    // the loop changes I2 alone.
    f.exercise.Answer_Change({ ControlName::cli1, 3 }, "12");
    f.exercise.Answer_Change({ ControlName::cli3, 3 }, "-8,92");
    for (const auto& [typed, start] : cases) {
        f.exercise.Answer_Change({ ControlName::cli2, 3 }, typed);
        f.exercise.Check_Click();
        // The start of the text names the step; the rule and the reminder that may follow are
        // compared word for word in other tests.
        EXPECT_TRUE(f.surface.feedback().starts_with(start))
            << typed << ": " << f.surface.feedback();
    }
}

} // namespace

namespace {

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from 0 to 100
// and b starting at 100, the test 100 < 100 fails.
bool overlap(const TwipsRect& a, const TwipsRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

// In the self-check mode, with every value and the names shown, at every step: no label with
// text lies on another, so that none covers another at any zoom, where every label keeps its
// place in the layout.
TEST(Names, NoLabelWithTextLiesOnAnotherInTheSelfCheckMode)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // With each reveal one more row has values and the drawing shows another replacement, so every
    // round tests a different set of labels.
    for (int row = 0; row < 4; ++row) {
        f.openFields(row);
        f.exercise.Reveal_Click();
        // Points into kControlTable instead of copying its rows. Five names of resistors are
        // expected in it below; were they hidden, the overlap test would pass without having tried
        // them.
        std::vector<const ControlRow*> shown;
        for (const ControlRow& control : kControlTable) {
            if (control.kind == ControlKind::Label && f.surface.isVisible(control.id)
                && !f.surface.caption(control.id).empty())
                shown.push_back(&control);
        }
        // The names are among them.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                      [](const ControlRow* c) { return c->id.name == ControlName::clrName; }),
            5);
        // Starting j at i + 1 takes each pair once and never compares a label with itself, which
        // would count as an overlap.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(overlap(shown[i]->rect(), shown[j]->rect()))
                    << controlIdText(shown[i]->id) << " and " << controlIdText(shown[j]->id)
                    << " after row " << row;
        }
    }
}

} // namespace

namespace {

// What the student has done since the load, and whether a mode switch, a language switch or a
// code would throw work away: anything typed, checked, chosen or finished counts until the total
// row is right or shown.
struct WorkCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They get a
    // fixture that is already loaded and double-clicked.
    void (*act)(ExerciseFixture&);
    bool holdsWork;
};

// Fills I1 of row 0 alone. The other two fields stay empty, so the row cannot be finished by this
// check, whatever the text.
void typeAndCheck(ExerciseFixture& f, const char* text)
{
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, text);
    f.exercise.Check_Click();
}

// The cases mark the borders of what counts as work. Opening a step does not count, a choice does
// until it is taken back, and a finished step counts even before the next one is begun.
const WorkCase kWorkCases[] = {
    { "nothing yet", [](ExerciseFixture&) {}, false },
    { "step 1 opened", [](ExerciseFixture& f) { f.exercise.Label1_Click(0); }, false },
    { "a replacement chosen",
        [](ExerciseFixture& f) {
            f.exercise.Label1_Click(0);
            f.exercise.Replace_Change(1, Replacement::Open);
        },
        true },
    { "a replacement chosen and checked",
        [](ExerciseFixture& f) {
            f.exercise.Label1_Click(0);
            f.exercise.Replace_Change(1, Replacement::Open);
            f.exercise.Check_Click();
        },
        true },
    { "a replacement chosen and taken back",
        [](ExerciseFixture& f) {
            f.exercise.Label1_Click(0);
            f.exercise.Replace_Change(1, Replacement::Open);
            // Setting the choice back to None leaves nothing to lose, so the answer is false again
            // although the step is still open.
            f.exercise.Replace_Change(1, Replacement::None);
        },
        false },
    { "the replacement done, nothing typed", [](ExerciseFixture& f) { f.openFields(0); }, true },
    { "an answer typed and checked wrong",
        [](ExerciseFixture& f) {
            f.openFields(0);
            typeAndCheck(f, "5");
        },
        true },
    { "step 1 finished, step 2 not begun",
        [](ExerciseFixture& f) {
            f.openFields(0);
            f.exercise.Reveal_Click();
        },
        true },
    { "the total row open",
        [](ExerciseFixture& f) {
            for (int row = 0; row < 3; ++row) {
                f.openFields(row);
                f.exercise.Reveal_Click();
            }
            // Nothing has been typed into the total row yet; the three finished steps are the work
            // that would be lost.
            f.exercise.Label1_Click(3);
        },
        true },
    { "the total row shown",
        [](ExerciseFixture& f) {
            for (int row = 0; row < 4; ++row) {
                f.openFields(row);
                f.exercise.Reveal_Click();
            }
        },
        false },
    { "a new exercise after the total",
        [](ExerciseFixture& f) {
            for (int row = 0; row < 4; ++row) {
                f.openFields(row);
                f.exercise.Reveal_Click();
            }
            // Starts a new exercise after the total, which takes the second set of draws given to
            // every case.
            f.exercise.Label1_Click(4);
        },
        false },
};

TEST(SelfCheck, KnowsWhenTheExerciseHoldsTheStudentsWork)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    for (const WorkCase& c : kWorkCases) {
        ExerciseFixture f(draws, ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        c.act(f);
        EXPECT_EQ(f.exercise.holdsWork(), c.holdsWork) << c.name;
    }
}

// The total row opens under step 3's feedback and worked solution, each named by its row, however
// step 3 ended; the right total then says so, though step 3 said the same.
TEST(SelfCheck, TheTotalOpensUnderStep3sFeedbackAndItsRightCheckSaysSo)
{
    struct Ending
    {
        const char* name;
        // True types the right answers and checks them, false has the row revealed.
        bool typed;
        // The last line of the feedback when the total opens: the message that ended step 3, with
        // its row named.
        const char* lookBack;
    };
    const Ending endings[] = {
        { "right", true, "Schritt 3: Richtig! Alle drei Ströme stimmen." },
        { "shown", false,
            "Schritt 3: Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter." },
    };
    for (const Ending& ending : endings) {
        ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        for (int row = 0; row < 2; ++row) {
            f.openFields(row);
            f.exercise.Reveal_Click();
        }
        f.openFields(2);
        if (ending.typed) {
            // Step 3 has voltage source 2 acting alone, so I2 = 5 V / 10,2 kOhm = 0,49 mA, I3 is
            // its negative and I1 is 0.
            f.exercise.Answer_Change({ ControlName::cli1, 2 }, "0");
            f.exercise.Answer_Change({ ControlName::cli2, 2 }, "0,49");
            f.exercise.Answer_Change({ ControlName::cli3, 2 }, "-0,49");
            f.exercise.Check_Click();
        } else {
            f.exercise.Reveal_Click();
        }
        // Kept before the click on Label1(3), which sets the worked solution again with a heading
        // in front.
        const std::string step3 = f.surface.workedSolution();
        ASSERT_TRUE(f.surface.isEnabled({ ControlName::Label1, 3 })) << ending.name;
        f.exercise.Label1_Click(3);
        EXPECT_EQ(f.surface.feedback(),
            std::string("4. Schritt:\rTeilströme addieren.\r") + ending.lookBack)
            << ending.name;
        EXPECT_EQ(f.surface.workedSolution(), "Schritt 3:\r" + step3) << ending.name;

        f.exercise.Answer_Change({ ControlName::cli1, 3 }, "12");
        f.exercise.Answer_Change({ ControlName::cli2, 3 }, "-3,08");
        f.exercise.Answer_Change({ ControlName::cli3, 3 }, "-8,92");
        // When step 3 was answered by typing, the same praise is already among the earlier calls.
        // Searching from this position on makes sure that the total's own check said it.
        const std::size_t before = f.surface.calls().size();
        f.exercise.Check_Click();
        const auto& calls = f.surface.calls();
        const auto said = std::find_if(calls.begin() + std::ptrdiff_t(before), calls.end(),
            [](const RecordingSurface::Call& call) {
                return call.kind == RecordingSurface::Call::Kind::Feedback;
            });
        // Has to hold before said is read, since the end iterator must not be dereferenced.
        ASSERT_NE(said, calls.end()) << ending.name;
        EXPECT_EQ(said->text, "Richtig! Alle drei Ströme stimmen.") << ending.name;
        EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 4 })) << ending.name;
    }
}

TEST(SelfCheck, TheDemonstrationHoldsNoWork)
{
    // Two steps are shown, but in the demonstration the student has entered nothing that could be
    // lost, so finished rows do not count as they do in the self-check mode.
    ExerciseFixture f(workedExampleDraws());
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.exercise.Label1_Click(0);
    f.exercise.Label1_Click(1);
    EXPECT_FALSE(f.exercise.holdsWork());
}

} // namespace
