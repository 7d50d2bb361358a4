#include "tests/exercisefixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// The demonstration on circuits 2 to 7: one fixed exercise each, worked by hand with series and
// parallel resistances (a || b = ab / (a + b)), the rows rounded to two decimals.

namespace {

constexpr const char* kE6Captions[] { "1 kOhm", "1,5 kOhm", "2,2 kOhm", "3,3 kOhm", "4,7 kOhm",
    "6,8 kOhm" };

// A draw in the middle of the interval that gives E6 position k, or source value e (1..24).
double resistorDraw(int k)
{
    return (k + 0.5) / 6.0;
}

double sourceDraw(int e)
{
    return (e - 0.5) / 24.0;
}

// Texts as the student reads them, written out here.
constexpr std::array<const char*, 3> kActing { "durch Stromquelle hervorgerufene",
    "durch Spannungsquelle 1 hervorgerufene", "durch Spannungsquelle 2 hervorgerufene" };
constexpr std::array<const char*, 3> kIdle { "Stromquelle durch Trennung",
    "Spannungsquelle 1 durch Kurzschluss", "Spannungsquelle 2 durch Kurzschluss" };

struct CircuitCase
{
    const char* name;
    int circuit;
    std::vector<int> resistors; // the resistor indices the circuit has
    std::vector<int> e6; // their E6 positions, in the same order
    std::vector<int> sources; // the sources the circuit has, in step order
    std::vector<int> values; // their values
    // The step rows, in order, then the total; each I1, I2, I3.
    std::vector<std::array<const char*, 3>> rows;
};

const CircuitCase kCases[] {
    // R0 1, R1 2,2, R2 4,7; Uq1 12, Uq2 6. Uq1 alone: UK = 12 (R1||R2) / (R0 + R1||R2) = 7,20.
    // Uq2 alone: UK = 6 (R0||R1) / (R2 + R0||R1) = 0,77. I1 = (Uq - UK) / R0 or -UK / R0 ...
    { "TwoVoltageSources", 2, { 0, 1, 2 }, { 0, 2, 4 }, { 1, 2 }, { 12, 6 },
        { { "4,80", "-1,53", "-3,27" }, { "-0,77", "1,11", "-0,35" },
            { "4,04", "-0,42", "-3,62" } } },
    // R0 1,5, R1 3,3, R2 6,8; Iq 4, Uq1 10. Iq alone: all of it through R2, UK = 4 (R0||R1).
    // Uq1 alone: R2 lies open, I1 = -I3 = 10 / (R0 + R1), I2 = 0.
    { "VoltageAndCurrentSource", 3, { 0, 1, 2 }, { 1, 3, 5 }, { 0, 1 }, { 4, 10 },
        { { "-2,75", "4,00", "-1,25" }, { "2,08", "0,00", "-2,08" },
            { "-0,67", "4,00", "-3,33" } } },
    // R0 1, R1 2,2, R2 1,5, R3 3,3, R4 4,7; Uq1 10, Uq2 5. Uq1 alone: right of A lies
    // R2 + R3||R4, in parallel with R1; Uq2 alone: left of B lies R2 + R0||R1, with R3.
    { "Ladder", 4, { 0, 1, 2, 3, 4 }, { 0, 2, 1, 3, 4 }, { 1, 2 }, { 10, 5 },
        { { "4,27", "1,67", "-0,69" }, { "-0,34", "-0,50", "0,83" }, { "3,93", "1,17", "0,14" } } },
    // R0 2,2, R1 1, R2 3,3, R3 6,8; Iq 3, Uq1 8, Uq2 15. Iq alone: UK = 3 (R0||R1||R2), R3 has
    // no effect; each voltage source alone as in the T network.
    { "ThreeSourcesOnOneNode", 5, { 0, 1, 2, 3 }, { 2, 0, 3, 5 }, { 0, 1, 2 }, { 3, 8, 15 },
        { { "-0,78", "-0,52", "-1,71" }, { "2,70", "-0,63", "-2,07" }, { "-1,18", "3,76", "-2,59" },
            { "0,74", "2,62", "-6,36" } } },
    // R0 4,7, R1 1, R2 3,3; Iq 7, Uq1 11. Iq alone: the short circuit leaves R0 without current,
    // UB = 7 (R1||R2). Uq1 alone: I1 = 11 / R0, I2 = I3 = 11 / (R1 + R2).
    { "ResistorAcrossTheVoltageSource", 6, { 0, 1, 2 }, { 4, 0, 3 }, { 0, 1 }, { 7, 11 },
        { { "0,00", "-5,37", "1,63" }, { "2,34", "2,56", "2,56" }, { "2,34", "-2,81", "4,19" } } },
    // R0 3,3, R1 1,5, R2 1; Iq 5, Uq1 20. Iq alone: UA = 5 (R0 || (R1 + R2)). Uq1 alone: one
    // loop, I2 = I3 = -I1 = 20 / (R0 + R1 + R2).
    { "VoltageSourceInTheSeriesBranch", 7, { 0, 1, 2 }, { 3, 1, 0 }, { 0, 1 }, { 5, 20 },
        { { "2,16", "2,84", "2,84" }, { "-3,45", "3,45", "3,45" }, { "-1,29", "6,29", "6,29" } } },
};

void PrintTo(const CircuitCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<double> drawsOf(const CircuitCase& c)
{
    std::vector<double> draws;
    for (const int k : c.e6)
        draws.push_back(resistorDraw(k));
    for (const int e : c.values)
        draws.push_back(sourceDraw(e));
    return draws;
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether any call so far went to the control.
bool touched(const RecordingSurface& surface, ControlId id)
{
    for (const RecordingSurface::Call& call : surface.calls()) {
        if (call.id == id)
            return true;
    }
    return false;
}

class CircuitDemonstration : public testing::TestWithParam<CircuitCase>
{ };

TEST_P(CircuitDemonstration, FillsEveryRowStepByStepAsWorkedByHand)
{
    const CircuitCase& c = GetParam();
    ExerciseFixture f(
        drawsOf(c), Locale { Language::German, "," }, ExerciseMode::Demonstration, c.circuit);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();

    for (std::size_t i = 0; i < c.resistors.size(); ++i)
        EXPECT_EQ(f.caption(ControlName::clr, c.resistors[i]), kE6Captions[c.e6[i]]);
    for (int r = 0; r < kResistorCount; ++r)
        EXPECT_EQ(touched(f.surface, { ControlName::clr, r }), contains(c.resistors, r)) << r;
    for (int s = 0; s < kSourceCount; ++s) {
        EXPECT_EQ(touched(f.surface, { ControlName::cle, s }), contains(c.sources, s)) << s;
        EXPECT_EQ(touched(f.surface, { ControlName::Label2, s }), false) << s;
    }
    for (std::size_t i = 0; i < c.sources.size(); ++i)
        EXPECT_EQ(f.caption(ControlName::cle, c.sources[i]),
            std::to_string(c.values[i]) + (c.sources[i] == 0 ? " mA" : " V"));

    // The step buttons in order, then "Gesamt" as button 3 whatever the number of steps.
    std::vector<int> buttons;
    for (std::size_t i = 0; i < c.sources.size(); ++i)
        buttons.push_back(static_cast<int>(i));
    buttons.push_back(3);
    ASSERT_EQ(buttons.size(), c.rows.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int button = buttons[i];
        ASSERT_TRUE(f.surface.isEnabled({ ControlName::Label1, button })) << button;
        f.exercise.Label1_Click(button);
        const int next = i + 1 < buttons.size() ? buttons[i + 1] : 4;
        for (int b = 0; b < kStepButtonCount; ++b)
            EXPECT_EQ(f.surface.isEnabled({ ControlName::Label1, b }), b == next)
                << "button " << b << " after " << button;

        for (std::size_t column = 0; column < 3; ++column)
            EXPECT_EQ(f.caption(kCurrentColumns[column], button), c.rows[i][column])
                << "row " << button << " column " << column;

        const std::string& text = f.caption(ControlName::text1);
        EXPECT_TRUE(text.starts_with(std::to_string(i + 1) + ". Schritt:\r")) << text;
        const bool bothShorted = c.sources.size() == 3 && i == 0;
        EXPECT_EQ(text.find("Spannungsquellen 1 und 2 durch Kurzschlüsse") != std::string::npos,
            bothShorted)
            << text;
        for (std::size_t k = 0; k < c.sources.size(); ++k) {
            const int source = c.sources[k];
            const bool acting = button < 3 && source == c.sources[i];
            const bool covered = button < 3 && !acting;
            EXPECT_EQ(f.surface.isVisible({ ControlName::Label2, source }), covered)
                << "cover " << source << " after " << button;
            if (button == 3)
                continue;
            EXPECT_EQ(text.find(kActing[source]) != std::string::npos, acting) << text;
            EXPECT_EQ(text.find(kIdle[source]) != std::string::npos, covered && !bothShorted)
                << text;
        }
    }
    EXPECT_EQ(f.caption(ControlName::text1),
        std::to_string(buttons.size()) + ". Schritt:\rTeilströme addieren.");
    for (int s = 0; s < kSourceCount; ++s) {
        if (!contains(c.sources, s)) {
            EXPECT_FALSE(touched(f.surface, { ControlName::Label2, s })) << s;
        }
    }
    // A circuit with two sources has no third row.
    if (c.sources.size() == 2) {
        for (const ControlName column : kCurrentColumns)
            EXPECT_FALSE(touched(f.surface, { column, 2 }));
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitDemonstration, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<CircuitCase>& info) { return std::string(info.param.name); });

// The instruction of every step in full, in each language.
TEST(CircuitDemonstration, NamesTheActingSourceAndHowEachIdleOneIsReplaced)
{
    const struct
    {
        int circuit;
        Language language;
        std::vector<int> buttons;
        std::vector<std::string> texts;
    } cases[] {
        { 2, Language::German, { 0, 1, 3 },
            { "1. Schritt:\rSpannungsquelle 2 durch Kurzschluss ersetzen, durch Spannungsquelle 1 "
              "hervorgerufene Teilströme ausrechnen.",
                "2. Schritt:\rSpannungsquelle 1 durch Kurzschluss ersetzen, durch "
                "Spannungsquelle 2 hervorgerufene Teilströme ausrechnen.",
                "3. Schritt:\rTeilströme addieren." } },
        { 6, Language::English, { 0, 1, 3 },
            { "Step 1:\rReplace voltage source 1 by a short circuit, compute the partial "
              "currents caused by the current source.",
                "Step 2:\rReplace the current source by an open circuit, compute the partial "
                "currents caused by voltage source 1.",
                "Step 3:\rAdd up the partial currents." } },
        { 5, Language::English, { 0, 1, 2, 3 },
            { "Step 1:\rReplace voltage sources 1 and 2 by short circuits, compute the partial "
              "currents caused by the current source.",
                "Step 2:\rReplace the current source by an open circuit and voltage source 2 by a "
                "short circuit, compute the partial currents caused by voltage source 1.",
                "Step 3:\rReplace the current source by an open circuit and voltage source 1 by a "
                "short circuit, compute the partial currents caused by voltage source 2.",
                "Step 4:\rAdd up the partial currents." } },
    };
    for (const auto& c : cases) {
        ExerciseFixture f(std::vector<double>(8, 0.5), Locale { c.language, "." },
            ExerciseMode::Demonstration, c.circuit);
        f.exercise.Form_Load();
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            f.exercise.Label1_Click(c.buttons[i]);
            EXPECT_EQ(f.caption(ControlName::text1), c.texts[i]) << "circuit " << c.circuit;
        }
    }
}

// Uniform draws in [0, 1) from a generator with a fixed seed: the same on every run.
std::vector<double> seededDraws(std::size_t count, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    std::vector<double> draws;
    for (std::size_t i = 0; i < count; ++i)
        draws.push_back(generator() / 4294967296.0);
    return draws;
}

// Many exercises through "Wiederholen": the circuit stays, every current shows two decimals, and
// one that rounds to zero never keeps its minus.
TEST(CircuitDemonstration, NeverShowsAMinusBeforeZeroAndKeepsTheCircuitAcrossWiederholen)
{
    constexpr int kExercises = 400;
    for (const CircuitCase& c : kCases) {
        const std::size_t perExercise = c.resistors.size() + c.sources.size();
        ExerciseFixture f(seededDraws(perExercise * (kExercises + 1), 7U),
            Locale { Language::German, "," }, ExerciseMode::Demonstration, c.circuit);
        f.exercise.Form_Load();
        for (int n = 0; n < kExercises; ++n) {
            for (int button = 0; button < kStepButtonCount; ++button) {
                if (f.surface.isEnabled({ ControlName::Label1, button }))
                    f.exercise.Label1_Click(button);
            }
        }
        int zeros = 0;
        for (const RecordingSurface::Call& call : f.surface.calls()) {
            const ControlName name = call.id.name;
            if (name == ControlName::clr || name == ControlName::cle) {
                ASSERT_TRUE(name == ControlName::clr ? contains(c.resistors, call.id.index)
                                                     : contains(c.sources, call.id.index))
                    << c.name << ' ' << call.id.index;
            }
            if (name != ControlName::cli1 && name != ControlName::cli2 && name != ControlName::cli3)
                continue;
            if (call.text.empty())
                continue;
            ASSERT_NE(call.text, "-0,00") << c.name;
            const std::size_t comma = call.text.find(',');
            ASSERT_EQ(comma + 3, call.text.size()) << c.name << ' ' << call.text;
            zeros += call.text == "0,00" ? 1 : 0;
        }
        // Circuits 3 and 6 each have a current that a replaced source leaves at zero.
        if (c.circuit == 3 || c.circuit == 6) {
            EXPECT_GE(zeros, kExercises) << c.name;
        }
        EXPECT_FALSE(f.source.ranDry()) << c.name;
    }
}

// The self-check mode is not built for these circuits yet; revealing every row must still run
// to "Wiederholen" without a fault.
TEST(CircuitPractice, RunsToTheEndOnEveryCircuit)
{
    for (const CircuitCase& c : kCases) {
        ExerciseFixture f(
            drawsOf(c), Locale { Language::German, "," }, ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        for (int round = 0; round < 8; ++round) {
            for (int button = 0; button < kTotalRow + 1; ++button) {
                if (!f.surface.isEnabled({ ControlName::Label1, button }))
                    continue;
                f.exercise.Label1_Click(button);
                f.exercise.Reveal_Click();
                f.exercise.Reveal_Click();
                break;
            }
        }
        EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 4 })) << c.name;
    }
}

// In the self-check mode a revealed row leads to the next step's button, the last step's row to
// "Gesamt", and "Gesamt" to "Wiederholen".
TEST(CircuitPractice, EachRevealedRowLeadsToTheNextStepThenTheTotal)
{
    for (const CircuitCase& c : kCases) {
        ExerciseFixture f(
            drawsOf(c), Locale { Language::German, "," }, ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        std::vector<int> expected;
        for (std::size_t step = 0; step < c.sources.size(); ++step)
            expected.push_back(static_cast<int>(step));
        expected.push_back(kTotalRow);
        expected.push_back(kTotalRow + 1);
        std::vector<int> offered;
        for (int round = 0; round < 6; ++round) {
            int button = 0;
            while (button <= kTotalRow + 1 && !f.surface.isEnabled({ ControlName::Label1, button }))
                ++button;
            if (button > kTotalRow + 1)
                break;
            offered.push_back(button);
            if (button == kTotalRow + 1)
                break;
            f.exercise.Label1_Click(button);
            f.exercise.Reveal_Click();
            f.exercise.Reveal_Click();
        }
        EXPECT_EQ(offered, expected) << c.name;
    }
}

} // namespace
