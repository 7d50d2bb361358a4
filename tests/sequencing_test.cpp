/*
 * Drives the exercise through a fixture with scripted draws and checks the recorded surface, so
 * each expected caption and value follows from fixed input. A table gives the window state after
 * each of the five buttons, and one helper compares the surface with a row of it. The clicks must
 * run in order from button 0 after Form_Load, because each row describes the state left by all the
 * clicks before it.
 */
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct StepState
{
    const char* afterClicking;
    int enabledButton;
    // True means the cover is visible; the first three steps each leave a different one hidden.
    std::array<bool, 3> covers; // Label2(0..2): current source, voltage source 1, 2
    int filledRows; // of the result table, from the top
    bool instructionShown;
};

// Button i clicked in state A..E, and what the window shows afterwards.
const StepState kCycle[] = {
    { "Schritt 1", 1, { false, true, true }, 1, true },
    { "Schritt 2", 2, { true, false, true }, 2, true },
    { "Schritt 3", 3, { true, true, false }, 3, true },
    { "Gesamt", 4, { false, false, false }, 4, true },
    { "Wiederholen", 0, { false, false, false }, 0, false },
};

// The draws are used up in order: Form_Load takes the worked example, and the next new exercise
// takes the second set. In that set the first list holds indices, not resistances: 5, 5, 0, 1, 2
// come out as 6.8, 6.8, 1.0, 1.5, 2.2.
std::vector<double> twoExercises()
{
    std::vector<double> draws = workedExampleDraws();
    const std::vector<double> second = drawsFor({ 5, 5, 0, 1, 2 }, { 24, 1, 7 });
    draws.insert(draws.end(), second.begin(), second.end());
    return draws;
}

void expectState(const ExerciseFixture& f, const StepState& expected)
{
    // Comparing every button also proves that no second one is enabled.
    for (int button = 0; button < kStepButtonCount; ++button)
        EXPECT_EQ(
            f.surface.isEnabled({ ControlName::Label1, button }), button == expected.enabledButton)
            << "button " << button;
    for (int cover = 0; cover < 3; ++cover)
        EXPECT_EQ(f.surface.isVisible({ ControlName::Label2, cover }), expected.covers[cover])
            << "cover " << cover;
    // With filledRows 2, rows 0 and 1 must have text in all three columns and rows 2 and 3 must be
    // empty.
    for (int row = 0; row < 4; ++row) {
        for (const ControlName column : { ControlName::cli1, ControlName::cli2, ControlName::cli3 })
            EXPECT_EQ(f.caption(column, row).empty(), row >= expected.filledRows)
                << controlIdText({ column, row });
    }
    EXPECT_EQ(f.caption(ControlName::text1).empty(), !expected.instructionShown);
}

TEST(Sequencing, LoadDrawsAnExerciseAndLeavesOnlySchritt1Enabled)
{
    ExerciseFixture f(workedExampleDraws());
    f.exercise.Form_Load();
    expectState(f, { "load", 0, { false, false, false }, 0, false });
    EXPECT_EQ(f.caption(ControlName::clr, 0), "1 kOhm");
    EXPECT_EQ(f.caption(ControlName::cle, 0), "12 mA");
    EXPECT_TRUE(f.surface.isVisible({ ControlName::Picture1 }));
}

TEST(Sequencing, EachClickEnablesTheNextButtonAndSetsTheCovers)
{
    ExerciseFixture f(twoExercises());
    f.exercise.Form_Load();
    for (int button = 0; button < kStepButtonCount; ++button) {
        SCOPED_TRACE(kCycle[button].afterClicking);
        f.exercise.Label1_Click(button);
        expectState(f, kCycle[button]);
    }
}

TEST(Sequencing, WiederholenDrawsANewExercise)
{
    ExerciseFixture f(twoExercises());
    f.exercise.Form_Load();
    // The fifth click, button 4, is the one that draws the second set.
    for (int button = 0; button < kStepButtonCount; ++button)
        f.exercise.Label1_Click(button);

    const ExerciseValues& v = f.exercise.values();
    EXPECT_EQ(v.R, (std::array { 6.8, 6.8, 1.0, 1.5, 2.2 }));
    EXPECT_EQ(v.E, (std::array<std::uint8_t, 3> { 24, 1, 7 }));
    EXPECT_EQ(f.caption(ControlName::clr, 0), "6,8 kOhm");
    EXPECT_EQ(f.caption(ControlName::cle, 1), "1 V");
    EXPECT_EQ(v.I1[3], 0.0);
    EXPECT_EQ(v.I2[3], 0.0);
    EXPECT_EQ(v.I3[3], 0.0F);

    // The next round starts from zero totals, so it adds up to its own currents only.
    for (int button = 0; button < 4; ++button)
        f.exercise.Label1_Click(button);
    EXPECT_EQ(f.caption(ControlName::cli1, 3), "24,00");
}

TEST(Sequencing, ANewExerciseEmptiesAHalfDoneTable)
{
    ExerciseFixture f(twoExercises());
    f.exercise.Form_Load();
    f.exercise.Label1_Click(0);
    f.exercise.Label1_Click(1);
    f.exercise.NewExercise();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(f.caption(ControlName::cli2, row), "");
    // Empty captions are not enough: a total kept from the two finished steps would be added to
    // the next exercise.
    EXPECT_EQ(f.exercise.values().I2[3], 0.0);
}

TEST(Sequencing, DoubleClickHidesThePanelAndItsSidePatch)
{
    ExerciseFixture f(workedExampleDraws());
    f.exercise.Form_Load();
    // Drops what Form_Load recorded, since the comparison below is exact in number and order of
    // calls.
    f.surface.clearCalls();
    f.exercise.Picture1_DblClick();
    using Call = RecordingSurface::Call;
    EXPECT_EQ(f.surface.calls(),
        (std::vector<Call> { { Call::Kind::Visible, { ControlName::Picture1 }, {}, false },
            { Call::Kind::Visible, { ControlName::Label3 }, {}, false } }));
}

} // namespace
