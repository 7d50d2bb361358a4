#include "exercisefixture.h"
#include "scripteddraws.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string transcript(const RecordingSurface& surface, std::size_t first = 0)
{
    std::string lines;
    for (std::size_t i = first; i < surface.calls().size(); ++i)
        lines += transcriptLine(surface.calls()[i]) + '\n';
    return lines;
}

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

// The worked example in the self-check mode: step 1 typed with a wrong sign, checked, mended and
// checked again; step 2 revealed; a check and a reveal on the finished row change nothing.
const std::string kSelfCheck = "SetMode practice\n" + kLoad + R"(SetVisible Picture1 false
SetVisible Label3 false
SetEnabled Label1(0) false
SetCaption text1 ""
SetVisible Label2(0) false
SetVisible Label2(1) true
SetVisible Label2(2) true
SetFeedback ""
SetWorkedSolution ""
OpenAnswerField cli1(0) "I1 in Schritt 1, in Milliampere"
OpenAnswerField cli2(0) "I2 in Schritt 1, in Milliampere"
OpenAnswerField cli3(0) "I3 in Schritt 1, in Milliampere"
SetCaption text1 "1. Schritt:\rSpannungsquellen 1 und 2 durch Kurzschlüsse ersetzen, durch Stromquelle  hervorgerufene Teilströme ausrechnen."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
SetAnswerMark cli1(0) right
SetAnswerMark cli2(0) wrong
SetAnswerMark cli3(0) right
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
SetFeedback "Richtig! Alle drei Ströme stimmen."
SetWorkedSolution "I1 = Iq = 12 mA\rR2 + R3 + R4 = 2,2 kΩ + 3,3 kΩ + 4,7 kΩ = 10,2 kΩ\rI2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kΩ / 10,2 kΩ = −2,59 mA\rI3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −12 mA · 8 kΩ / 10,2 kΩ = −9,41 mA\rR0 und R1 kommen nicht vor: Sie liegen in Reihe mit der idealen Stromquelle, deren Strom Iq sie nicht ändern."
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetEnabled Label1(1) true
SetEnabled Label1(1) false
SetCaption text1 ""
SetVisible Label2(0) true
SetVisible Label2(1) false
SetVisible Label2(2) true
SetFeedback ""
SetWorkedSolution ""
OpenAnswerField cli1(1) "I1 in Schritt 2, in Milliampere"
OpenAnswerField cli2(1) "I2 in Schritt 2, in Milliampere"
OpenAnswerField cli3(1) "I3 in Schritt 2, in Milliampere"
SetCaption text1 "2. Schritt:\rStromquelle durch Trennung und Spannungsquelle 2 durch Kurzschluss ersetzen, durch Spannungsquelle 1 hervorgerufene Teilströme ausrechnen."
SetPracticeEnabled check true
SetPracticeEnabled reveal true
CloseAnswerField cli1(1)
CloseAnswerField cli2(1)
CloseAnswerField cli3(1)
SetCaption cli1(1) "0"
SetCaption cli2(1) "-0,98"
SetCaption cli3(1) "0,98"
SetFeedback "Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter."
SetWorkedSolution "I1 = 0 mA\rR2 + R3 + R4 = 2,2 kΩ + 3,3 kΩ + 4,7 kΩ = 10,2 kΩ\rI2 = −Uq1 / (R2 + R3 + R4) = −10 V / 10,2 kΩ = −0,98 mA\rI3 = Uq1 / (R2 + R3 + R4) = 10 V / 10,2 kΩ = 0,98 mA\rR0 und R1 kommen nicht vor: Die Stromquelle ist durch eine Trennung ersetzt, ihr Zweig führt keinen Strom, daher I1 = 0."
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetEnabled Label1(2) true
)";

TEST(SelfCheck, WorkedExampleMakesExactlyTheseCallsInThisOrder)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.exercise.Label1_Click(0);
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "12");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "2,59");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-9,41 mA");
    f.exercise.Check_Click();
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-2.59");
    f.exercise.Check_Click();
    f.exercise.Check_Click();
    f.exercise.Reveal_Click();
    f.exercise.Label1_Click(1);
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
    for (int row = 0; row < 4; ++row) {
        f.exercise.Label1_Click(row);
        const auto anyButtonEnabled = [&] {
            for (int button = 0; button < kStepButtonCount; ++button)
                if (f.surface.isEnabled({ ControlName::Label1, button }))
                    return true;
            return false;
        };
        EXPECT_FALSE(anyButtonEnabled()) << "row " << row;
        EXPECT_TRUE(f.surface.isAnswerFieldOpen({ ControlName::cli2, row }));
        EXPECT_EQ(f.caption(ControlName::cli2, row), "");
        f.exercise.Answer_Change({ ControlName::cli1, row }, "99");
        f.exercise.Check_Click();
        EXPECT_FALSE(anyButtonEnabled()) << "row " << row;
        EXPECT_EQ(f.surface.answerMark({ ControlName::cli1, row }), AnswerMark::Wrong);
        EXPECT_EQ(f.surface.answerMark({ ControlName::cli2, row }), AnswerMark::Unreadable);
        f.exercise.Reveal_Click();
        EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, row + 1 })) << "row " << row;
        EXPECT_FALSE(f.surface.isAnswerFieldOpen({ ControlName::cli2, row }));
        EXPECT_FALSE(f.surface.isPracticeEnabled(PracticeButton::Check));
    }
    // The total row as the demonstration shows it.
    EXPECT_EQ(f.caption(ControlName::cli1, 3), "12,00");
    EXPECT_EQ(f.caption(ControlName::cli2, 3), "-3,08");
    EXPECT_EQ(f.caption(ControlName::cli3, 3), "-8,92");
}

TEST(SelfCheck, SwitchingTheModeStartsANewExerciseAsWiederholenDoes)
{
    std::vector<double> draws = workedExampleDraws();
    draws.insert(draws.end(), draws.begin(), draws.end());
    ExerciseFixture f(draws, ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.exercise.Label1_Click(0);
    f.exercise.Reveal_Click();
    f.exercise.Label1_Click(1);
    const std::size_t before = f.surface.calls().size();
    f.exercise.Mode_Click(ExerciseMode::Demonstration);
    EXPECT_EQ(transcript(f.surface, before), R"(CloseAnswerField cli1(1)
CloseAnswerField cli2(1)
CloseAnswerField cli3(1)
SetFeedback ""
SetWorkedSolution ""
SetPracticeEnabled check false
SetPracticeEnabled reveal false
SetMode demonstration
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
    ExerciseFixture f(draws);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    for (int button = 0; button < kStepButtonCount; ++button) {
        f.exercise.Check_Click();
        f.exercise.Reveal_Click();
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
        f.exercise.Label1_Click(row);
        f.exercise.Reveal_Click();
    }
    EXPECT_NE(f.surface.workedSolution(), "");
    const std::size_t before = f.surface.calls().size();
    f.exercise.Label1_Click(4);
    EXPECT_EQ(transcript(f.surface, before), R"(SetEnabled Label1(4) false
SetCaption text1 ""
SetEnabled Label1(0) true
SetFeedback ""
SetWorkedSolution ""
)" + kLoad);
}

} // namespace

TEST(SelfCheck, ACodeStartedMidRowPutsTheOpenRowAway)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.exercise.Label1_Click(0);
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "7");
    f.exercise.Check_Click();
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
    f.exercise.Label1_Click(0);
    f.exercise.Answer_Change({ ControlName::cli1, 0 }, "24");
    f.exercise.Answer_Change({ ControlName::cli2, 0 }, "-5,11");
    f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-18,89");
    f.exercise.Check_Click();
    EXPECT_EQ(f.caption(ControlName::cli2, 0), "-5,11");
    EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 1 }));
}
