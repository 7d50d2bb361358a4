/*
 * Drives practice mode through an ExerciseFixture: Form_Load starts an exercise from scripted
 * draws, Label1_Click opens a row, Replace_Change and Answer_Change fill it in, and Check_Click or
 * Reveal_Click finishes it, after which the tests read the result back from f.surface. The table
 * kCases supplies the draws, the order of the steps and the expected rows to the self-check,
 * verdict and written-solution tests. Rows must be finished in order, since a row's button opens
 * only when the one before is done. The node-rule texts and the worked formulas are also tested by
 * direct calls, the formulas against solveCircuit on random values.
 */
#include "logic/circuits.h"
#include "logic/circuitworking.h"
#include "logic/noderules.h"
#include "tests/exercisefixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The self-check mode on circuits 2 to 7, on the fixed exercises worked by hand for the
// demonstration (circuitexercise_test.cpp has the working): the rows rounded to two decimals.

namespace {

// One exercise with its expected results. The rows hold one entry for each source plus the total,
// so a circuit with two sources has its total at rows[2] although its button is 3.
struct PracticeCase
{
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    int circuit;
    std::vector<double> draws; // the resistors' draws in index order, then the sources'
    // Index 0 is the current source, 1 and 2 the voltage sources; the tests choose the right
    // replacement by that index.
    std::vector<int> sources; // in step order
    // Typed into the answer fields as they stand, hence strings with a decimal comma. The total is
    // rounded from the exact sum, not added up from the rounded steps: in circuit 2, I1 is 4.803 −
    // 0.766 = 4.037, so "4,04", while 4,80 − 0,77 would give 4,03.
    std::vector<std::array<const char*, 3>> rows; // the steps, then the total
};

// A draw in the middle of the interval of E6 position k, or of source value e.
constexpr double r(int k)
{
    // Position 2 gives 2.5 / 6 = 0.417, midway between 2/6 and 3/6, so floating-point rounding
    // cannot push the draw into a neighbouring interval.
    return (k + 0.5) / 6.0;
}
constexpr double e(int value)
{
    // Source values count from 1, positions from 0, hence the minus: 12 gives 11.5 / 24 = 0.479,
    // the middle of the twelfth of 24 equal parts.
    return (value - 0.5) / 24.0;
}

// Changing a draw invalidates the rows here, and also the typed mistakes and written-out solutions
// further down that are derived from the same exercise.
const PracticeCase kCases[] {
    { "TwoVoltageSources", 2, { r(0), r(2), r(4), e(12), e(6) }, { 1, 2 },
        { { "4,80", "-1,53", "-3,27" }, { "-0,77", "1,11", "-0,35" },
            { "4,04", "-0,42", "-3,62" } } },
    { "VoltageAndCurrentSource", 3, { r(1), r(3), r(5), e(4), e(10) }, { 0, 1 },
        { { "-2,75", "4,00", "-1,25" }, { "2,08", "0,00", "-2,08" },
            { "-0,67", "4,00", "-3,33" } } },
    { "Ladder", 4, { r(0), r(2), r(1), r(3), r(4), e(10), e(5) }, { 1, 2 },
        { { "4,27", "1,67", "-0,69" }, { "-0,34", "-0,50", "0,83" }, { "3,93", "1,17", "0,14" } } },
    { "ThreeSourcesOnOneNode", 5, { r(2), r(0), r(3), r(5), e(3), e(8), e(15) }, { 0, 1, 2 },
        { { "-0,78", "-0,52", "-1,71" }, { "2,70", "-0,63", "-2,07" }, { "-1,18", "3,76", "-2,59" },
            { "0,74", "2,62", "-6,36" } } },
    { "ResistorAcrossTheVoltageSource", 6, { r(4), r(0), r(3), e(7), e(11) }, { 0, 1 },
        { { "0,00", "-5,37", "1,63" }, { "2,34", "2,56", "2,56" }, { "2,34", "-2,81", "4,19" } } },
    { "VoltageSourceInTheSeriesBranch", 7, { r(3), r(1), r(0), e(5), e(20) }, { 0, 1 },
        { { "2,16", "2,84", "2,84" }, { "-3,45", "3,45", "3,45" }, { "-1,29", "6,29", "6,29" } } },
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages; without it the parameter would appear as a dump of bytes.
void PrintTo(const PracticeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The order is that of the columns I1, I2, I3 in PracticeCase::rows, so one index serves both the
// field and its expected value.
constexpr std::array<ControlName, 3> kFields { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

// The step buttons in order, then "Gesamt" as button 3.
std::vector<int> buttonsOf(const PracticeCase& c)
{
    // A position in this list is the index into PracticeCase::rows, the value at that position the
    // button: two sources give 0, 1, 3 and three give 0, 1, 2, 3.
    std::vector<int> buttons;
    for (std::size_t i = 0; i < c.sources.size(); ++i)
        buttons.push_back(static_cast<int>(i));
    buttons.push_back(3);
    return buttons;
}

// The parameterized tests run under the prefix Circuits/, so the plain TEST below can carry the
// same suite name without using this fixture.
class CircuitSelfCheck : public testing::TestWithParam<PracticeCase>
{ };

// Every step offers the circuit's own sources, judges their replacement by the one rule, and
// takes the row worked by hand; a circuit with two steps goes on to "Gesamt".
TEST_P(CircuitSelfCheck, ReplacesTheCircuitsSourcesAndTakesTheRightRows)
{
    const PracticeCase& c = GetParam();
    ExerciseFixture f(c.draws, Locale { Language::German, "," }, ExerciseMode::Practice, c.circuit);
    f.exercise.Form_Load();
    const std::vector<int> buttons = buttonsOf(c);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int row = buttons[i];
        ASSERT_TRUE(f.surface.isEnabled({ ControlName::Label1, row })) << c.name << ' ' << row;
        // Exactly one of the buttons 0 to 3 may be enabled at a time. This also proves that a
        // circuit with two steps goes from button 1 straight to 3 and never offers button 2.
        for (int other = 0; other < 4; ++other) {
            if (other != row) {
                EXPECT_FALSE(f.surface.isEnabled({ ControlName::Label1, other }))
                    << c.name << ' ' << row << ' ' << other;
            }
        }
        f.exercise.Label1_Click(row);
        // Only the steps begin with replacing sources; the total has all sources acting and goes
        // directly to its answer fields.
        if (row < 3) {
            ASSERT_TRUE(f.exercise.replacementStep()) << c.name;
            const int acting = c.sources[i];
            for (int s = 0; s < 3; ++s) {
                // A source the circuit lacks must not be open for a choice, and its acting flag is
                // then left unchecked. Circuit 2, for example, has no source 0.
                const bool has
                    = std::find(c.sources.begin(), c.sources.end(), s) != c.sources.end();
                EXPECT_EQ(f.surface.sourceChoice(s).open, has) << c.name << ' ' << s;
                if (has) {
                    EXPECT_EQ(f.surface.sourceChoice(s).acting, s == acting) << c.name << ' ' << s;
                }
            }
            // Each idle source the wrong way first: marked wrong, the rule named.
            for (const int s : c.sources) {
                // The acting source is left alone. A current source is wrongly shorted here and a
                // voltage source wrongly opened, the reverse of the rule applied further down.
                if (s != acting)
                    f.exercise.Replace_Change(s, s == 0 ? Replacement::Short : Replacement::Open);
            }
            f.exercise.Check_Click();
            for (const int s : c.sources) {
                if (s == acting)
                    continue;
                EXPECT_EQ(f.surface.sourceChoice(s).mark, AnswerMark::Wrong) << c.name << ' ' << s;
                // The search text runs on to "nicht", so it matches only a sentence that states
                // the right replacement first and rejects the other one.
                EXPECT_NE(f.surface.feedback().find(s == 0 ? "wie eine Unterbrechung, nicht"
                                                           : "wie ein Kurzschluss, nicht"),
                    std::string::npos)
                    << c.name << ' ' << f.surface.feedback();
            }
            // A wrong check must keep the step in its replacement phase, otherwise the corrected
            // choices below would have nothing to act on.
            ASSERT_TRUE(f.exercise.replacementStep()) << c.name;
            for (const int s : c.sources) {
                if (s != acting)
                    f.exercise.Replace_Change(s, s == 0 ? Replacement::Open : Replacement::Short);
            }
            f.exercise.Check_Click();
            ASSERT_FALSE(f.exercise.replacementStep()) << c.name;
            EXPECT_EQ(f.surface.feedback(),
                "Richtig ersetzt! Berechnen Sie jetzt die Teilströme dieses Schritts.");
        }
        for (std::size_t col = 0; col < kFields.size(); ++col) {
            // The fields open only after the replacement is accepted. Here i picks the expected
            // row and row the button; they differ for the total of a circuit with two steps, where
            // i is 2 and row is 3.
            ASSERT_TRUE(f.surface.isAnswerFieldOpen({ kFields[col], row })) << c.name;
            f.exercise.Answer_Change({ kFields[col], row }, c.rows[i][col]);
        }
        f.exercise.Check_Click();
        // A closed field is the sign that its answer was accepted; if one stays open, the message
        // shows the feedback that explains why.
        for (std::size_t col = 0; col < kFields.size(); ++col)
            EXPECT_FALSE(f.surface.isAnswerFieldOpen({ kFields[col], row }))
                << c.name << ' ' << row << ' ' << f.surface.feedback();
    }
    // Button 4 lies outside the range checked in the loop and must be enabled once the total has
    // been accepted.
    EXPECT_TRUE(f.surface.isEnabled({ ControlName::Label1, 4 })) << c.name;
}

// Names each instance after its case, so that a single circuit can be picked with a test filter,
// for example one ending in /Ladder.
INSTANTIATE_TEST_SUITE_P(Circuits, CircuitSelfCheck, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<PracticeCase>& info) { return std::string(info.param.name); });

// The instruction of a step names the source that acts, whichever step it is.
TEST(CircuitSelfCheck, NamesTheActingSourceInBothLanguages)
{
    // Button 0 means a different source in different circuits: voltage source 1 in circuits 2 and
    // 4, the current source in circuit 3.
    const struct
    {
        int circuit;
        Language language;
        int button;
        const char* instruction;
    } cases[] {
        { 2, Language::German, 0,
            "1. Schritt:\rNur Spannungsquelle 1 wirkt. Klicken Sie jede andere Quelle an: einmal "
            "für Kurzschluss, zweimal für Unterbrechung." },
        { 4, Language::English, 0,
            "Step 1:\rOnly voltage source 1 acts. Click each of the other sources: once for a "
            "short circuit, twice for an open circuit." },
        { 3, Language::German, 0,
            "1. Schritt:\rNur die Stromquelle wirkt. Klicken Sie jede andere Quelle an: einmal "
            "für Kurzschluss, zweimal für Unterbrechung." },
    };
    for (const auto& c : cases) {
        // One set of draws serves all the cases, because the compared instructions contain no
        // component values.
        ExerciseFixture f(
            kCases[0].draws, Locale { c.language, "," }, ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        f.exercise.Label1_Click(c.button);
        EXPECT_EQ(f.caption(ControlName::text1), c.instruction) << c.circuit;
    }
}

} // namespace

namespace {

// The reminder states each circuit's own equations, and only when the values break one.
TEST(CircuitNodeRules, RemindOfTheEquationsTheValuesBreak)
{
    const char* kGerman = "Denken Sie an die Knotenregel: In dieser Schaltung gilt ";
    const char* kTail = ", Ihre drei Werte erfüllen das aber nicht.";
    // Every equation of a circuit is quoted even if just one is broken. For circuit 7 with Iq = 5,
    // the values 2, 3, 2 satisfy I1 + I2 = 5 but not I2 = I3, while −3, 3, 3 do the opposite; both
    // give the same text. In circuit 6 the 9.0 for I1 plays no part: −5 + 7 − 2 = 0 is enough for
    // no reminder.
    const struct
    {
        int circuit;
        std::array<double, 3> values;
        double iq;
        const char* equations; // nullptr: no reminder
    } cases[] {
        { 2, { 1.0, 2.0, -3.0 }, 0.0, nullptr },
        { 2, { 1.0, 2.0, 3.0 }, 0.0, "I1 + I2 + I3 = 0" },
        { 3, { -3.0, 4.0, -1.0 }, 4.0, nullptr },
        { 3, { -3.0, 4.0, -1.0 }, 0.0,
            "I1 + I2 + I3 = 0 und I2 = Iq mit Iq = 0\u00a0mA in diesem Schritt" },
        { 3, { -2.0, 3.0, -1.0 }, 4.0,
            "I1 + I2 + I3 = 0 und I2 = Iq mit Iq = 4\u00a0mA in diesem Schritt" },
        { 4, { 1.0, 2.0, 3.0 }, 0.0, nullptr },
        { 5, { 1.0, 1.0, -5.0 }, 3.0, nullptr },
        { 5, { 1.0, 1.0, -5.0 }, 0.0,
            "I1 + I2 + I3 + Iq = 0 mit Iq = 0\u00a0mA in diesem Schritt" },
        { 6, { 9.0, -5.0, 2.0 }, 7.0, nullptr },
        { 6, { 9.0, 2.0, 2.0 }, 0.0, nullptr },
        { 6, { 9.0, -5.0, -2.0 }, 7.0,
            "I2 + Iq \u2212 I3 = 0 mit Iq = 7\u00a0mA in diesem Schritt" },
        { 7, { 2.0, 3.0, 3.0 }, 5.0, nullptr },
        { 7, { 2.0, 3.0, 2.0 }, 5.0,
            "I1 + I2 \u2212 Iq = 0 und I2 = I3 mit Iq = 5\u00a0mA in diesem Schritt" },
        { 7, { -3.0, 3.0, 3.0 }, 5.0,
            "I1 + I2 \u2212 Iq = 0 und I2 = I3 mit Iq = 5\u00a0mA in diesem Schritt" },
    };
    for (const auto& c : cases) {
        const auto reminder = nodeRuleReminder(c.circuit, c.values, c.iq, Language::German);
        if (!c.equations) {
            // value_or prints the unexpected reminder on failure without dereferencing an empty
            // optional.
            EXPECT_FALSE(reminder) << c.circuit << ' ' << reminder.value_or("");
            continue;
        }
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(reminder) << c.circuit << ' ' << c.equations;
        EXPECT_EQ(*reminder, std::string(kGerman) + c.equations + kTail);
    }
    // Circuit 1 has a sentence of its own, which names the node and the sum, so it is compared
    // whole instead of being built from kGerman and kTail.
    EXPECT_EQ(nodeRuleReminder(1, { 1.0, 1.0, 1.0 }, 0.0, Language::German),
        "Denken Sie an die Knotenregel: Am oberen mittleren Knoten gilt I1 + I2 + I3 = 0, Ihre "
        "drei Werte ergeben zusammen aber nicht 0.");
    EXPECT_EQ(nodeRuleReminder(7, { 2.0, 3.0, 2.0 }, 5.0, Language::English),
        "Remember Kirchhoff's current law: in this circuit I1 + I2 \u2212 Iq = 0 and I2 = I3 with "
        "Iq = 5\u00a0mA in this step, but your three values do not fit.");
}

// In a step the source current of the equations is the step's: 0 where the step replaces the
// current source. Circuit 3: Iq 4 mA; the values fit I2 = Iq in the current source's step only.
TEST(CircuitNodeRules, TakeTheStepsSourceCurrent)
{
    const PracticeCase& c = kCases[1];
    // The case is taken by its position in the table; this stops the test if reordering kCases
    // puts another circuit there.
    ASSERT_EQ(c.circuit, 3);
    const struct
    {
        int row;
        bool reminds;
    } cases[] { { 0, false }, { 1, true } };
    for (const auto& step : cases) {
        ExerciseFixture f(
            c.draws, Locale { Language::German, "," }, ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        // Earlier rows are finished to unlock the wanted one. The first Reveal_Click settles the
        // replacement, the second shows the currents; the wanted row gets only the first, which
        // leaves its fields open for typing.
        for (int row = 0; row <= step.row; ++row) {
            f.exercise.Label1_Click(row);
            f.exercise.Reveal_Click();
            if (row < step.row)
                f.exercise.Reveal_Click();
        }
        // The values add up to 0 and have I2 = 4, so they break no equation in step 0, where Iq is
        // 4. In step 1 Iq is 0 and I2 = Iq fails. They are wrong answers in both steps, so only
        // the reminder tells the two apart.
        for (std::size_t col = 0; col < kFields.size(); ++col)
            f.exercise.Answer_Change(
                { kFields[col], step.row }, std::array { "-3", "4", "-1" }[col]);
        f.exercise.Check_Click();
        EXPECT_EQ(f.surface.feedback().find("Knotenregel") != std::string::npos, step.reminds)
            << step.row << ' ' << f.surface.feedback();
    }
}

} // namespace

namespace {

// The buttons up to a row, each step replaced and shown, so that the row's fields are open.
void openFieldsOf(ExerciseFixture& f, const PracticeCase& c, int row)
{
    // The row must be one of buttonsOf(c); for any other, the loop would reveal every row and
    // leave no field open. For row 3 of circuit 2 the clicks are 0, reveal, reveal, 1, reveal,
    // reveal, 3.
    for (const int button : buttonsOf(c)) {
        f.exercise.Label1_Click(button);
        if (button < 3)
            f.exercise.Reveal_Click();
        if (button == row)
            return;
        f.exercise.Reveal_Click();
    }
}

const PracticeCase& caseOf(int circuit)
{
    // The result is dereferenced at once, so the circuit must occur in kCases, that is, be one of
    // 2 to 7.
    return *std::find_if(std::begin(kCases), std::end(kCases),
        [circuit](const PracticeCase& c) { return c.circuit == circuit; });
}

// Each mistake typed into one field, the other two right. The values are worked by hand from the
// rows above: a divider with its resistances swapped gives the other branch's share (the total
// less the right share); a wrong replacement is the circuit solved again with that source opened
// or short-circuited.
TEST(CircuitVerdicts, NameEachMistakeAsWorkedByHand)
{
    // Examples from circuit 2: 3,75 is 12 / (1 + 2.2), step 0 with source 2 opened instead of
    // shorted; 5,57 is 4,80 + 0,77, the second step added with the wrong sign; 4,80 alone leaves
    // that step out. In circuit 4, 0,00427 is 4.27 mA given in ampere.
    const struct
    {
        int circuit;
        int row;
        int column;
        const char* typed;
        const char* kind;
        // Set where the wrong replacement brings a resistor into play that should not count. In
        // step 1 of circuit 3, shorting the current source puts R2 in parallel with R1: 10 / (1.5
        // + 3.3 · 6.8 / 10.1) = 2.69 instead of 2.08.
        const char* countedIn; // the resistor the feedback names, or nullptr
    } cases[] {
        { 2, 0, 2, "3,27", "sign", nullptr },
        { 2, 0, 1, "-3,27", "divider", nullptr },
        { 2, 0, 0, "3,75", "replacement", nullptr },
        { 2, 1, 0, "-0,35", "divider", nullptr },
        { 2, 1, 1, "0,87", "replacement", nullptr },
        { 2, 3, 0, "5,57", "partialsign", nullptr },
        { 2, 3, 0, "4,80", "missingstep", nullptr },
        { 3, 0, 0, "-1,25", "divider", nullptr },
        { 3, 0, 2, "-4", "replacement", nullptr },
        { 3, 1, 0, "2,69", "replacement", "R2" },
        { 3, 1, 1, "-0,88", "replacement", "R2" },
        { 3, 3, 0, "-2,75", "missingstep", nullptr },
        { 3, 3, 0, "4,83", "partialsign", nullptr },
        { 4, 0, 1, "2,60", "divider", nullptr },
        { 4, 0, 2, "-0,98", "divider", nullptr },
        { 4, 0, 0, "3,99", "replacement", nullptr },
        { 4, 0, 0, "0,00427", "unit", nullptr },
        { 4, 1, 0, "-0,16", "divider", nullptr },
        { 4, 1, 1, "-0,33", "divider", nullptr },
        { 4, 1, 1, "-0,37", "replacement", nullptr },
        { 5, 0, 2, "-2,30", "replacement", nullptr },
        { 5, 0, 2, "-2,06", "replacement", nullptr },
        { 5, 1, 0, "2,77", "replacement", "R3" },
        { 5, 1, 0, "2,50", "replacement", nullptr },
        { 5, 1, 1, "-2,07", "divider", nullptr },
        { 5, 2, 0, "-2,59", "divider", nullptr },
        { 5, 2, 1, "3,82", "replacement", "R3" },
        { 5, 3, 2, "-4,66", "missingstep", nullptr },
        { 6, 0, 1, "-1,63", "divider", nullptr },
        { 6, 0, 2, "5,37", "divider", nullptr },
        { 6, 0, 2, "4,43", "replacement", "R0" },
        { 6, 0, 0, "2,57", "replacement", "R0" },
        { 6, 1, 1, "11", "replacement", nullptr },
        { 6, 1, 2, "-2,56", "sign", nullptr },
        { 7, 0, 0, "2,84", "divider", nullptr },
        { 7, 0, 1, "2,16", "divider", nullptr },
        { 7, 0, 0, "5", "replacement", nullptr },
        { 7, 0, 1, "2,8", "coarse", nullptr },
        { 7, 1, 1, "8", "replacement", nullptr },
        { 7, 3, 1, "3,45", "missingstep", nullptr },
        { 7, 3, 1, "-0,60", "partialsign", nullptr },
    };
    for (const auto& v : cases) {
        const PracticeCase& c = caseOf(v.circuit);
        ExerciseFixture f(
            c.draws, Locale { Language::German, "," }, ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        openFieldsOf(f, c, v.row);
        // The total is the last entry whatever the number of steps: index 2 with two sources, 3
        // with three. A step's button is its index.
        const std::size_t shown = v.row == 3 ? c.rows.size() - 1 : static_cast<std::size_t>(v.row);
        for (std::size_t col = 0; col < kFields.size(); ++col)
            f.exercise.Answer_Change({ kFields[col], v.row },
                static_cast<int>(col) == v.column ? v.typed : c.rows[shown][col]);
        const auto verdicts = f.exercise.answerVerdicts();
        ASSERT_EQ(verdicts.size(), 3U) << v.circuit << ' ' << v.row;
        // The verdicts are in column order, with the kind of answer as the second member of each
        // pair.
        EXPECT_EQ(answerKindName(verdicts[static_cast<std::size_t>(v.column)].second), v.kind)
            << v.circuit << ' ' << v.row << ' ' << v.typed;
        f.exercise.Check_Click();
        if (std::string_view(v.kind) == "missingstep") {
            // The feedback states how many steps belong in the sum, so the wording depends on the
            // number of sources.
            const bool two = c.sources.size() == 2;
            EXPECT_NE(f.surface.feedback().find(two ? "beider Schritte" : "aller drei Schritte"),
                std::string::npos)
                << v.circuit << ' ' << f.surface.feedback();
        }
        if (std::string_view(v.kind) == "sign") {
            EXPECT_NE(f.surface.feedback().find("in der Richtung, in die sein Pfeil zeigt"),
                std::string::npos)
                << v.circuit << ' ' << f.surface.feedback();
        }
        const std::size_t named = f.surface.feedback().find("So zählt ");
        if (v.countedIn) {
            EXPECT_NE(f.surface.feedback().find(std::string("So zählt ") + v.countedIn + " mit"),
                std::string::npos)
                << v.circuit << ' ' << v.typed << ' ' << f.surface.feedback();
        } else {
            // Without a resistor to name, the phrase must be absent altogether, so that a hint
            // about some other resistor fails too.
            EXPECT_EQ(named, std::string::npos) << v.circuit << ' ' << f.surface.feedback();
        }
    }
}

} // namespace

namespace {

// Each worked solution's formulas, evaluated as they are written, give the solver's currents on
// many seeded exercises; and every step names each asked current.
TEST(CircuitWorkedSolutions, GiveTheSolversCurrents)
{
    constexpr std::array kE6 { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };
    // A fixed seed repeats the same exercises on every run with one standard library; another
    // library may map the generator's output to different values.
    std::mt19937 random(20270105);
    std::uniform_int_distribution<int> e6(0, 5);
    // Both bounds are inclusive, so a source is never 0 and no step becomes trivially zero.
    std::uniform_int_distribution<int> sourceValue(1, 24);
    const Locale locale { Language::German, "," };
    // Circuits are numbered from 1 but stored from 0. The upper bound follows kCircuits, so a
    // circuit added there is tested here without further change.
    for (int number = 2; number <= static_cast<int>(kCircuits.size()); ++number) {
        const Circuit& circuit = kCircuits[static_cast<std::size_t>(number - 1)];
        const std::vector<int> steps = stepSources(circuit);
        for (int exercise = 0; exercise < 200; ++exercise) {
            ExerciseValues values;
            // Every resistor and source gets a value, including those the circuit does not have.
            for (double& r : values.R)
                r = kE6[static_cast<std::size_t>(e6(random))];
            for (auto& e : values.E)
                e = static_cast<std::uint8_t>(sourceValue(random));
            // Must start at zero, because the total row is built up with += and, in a circuit with
            // two steps, the third step's row is never written.
            std::array<AskedCurrents, kStepCount> rows {};
            for (std::size_t s = 0; s < steps.size(); ++s) {
                CircuitInput input { .resistances = values.R, .states = stepStates(steps[s]) };
                std::ranges::copy(values.E, input.sources.begin());
                // value() throws if the solver has no result, which fails the test instead of
                // comparing meaningless currents.
                rows[s] = solveCircuit(circuit, input).value();
                // Superposition: the total is the sum of the steps, taken from the unrounded
                // currents.
                for (std::size_t c = 0; c < kCurrentCount; ++c)
                    rows[kTotalRow][c] += rows[s][c];
            }
            // Leaves out the third step where the circuit has only two sources, since there is no
            // solution to ask for.
            std::vector<int> shownRows;
            for (std::size_t s = 0; s < steps.size(); ++s)
                shownRows.push_back(static_cast<int>(s));
            shownRows.push_back(kTotalRow);
            for (const int row : shownRows) {
                const WorkedRow worked = circuitWorkedRow(number, row, values, rows, locale);
                for (std::size_t c = 0; c < kCurrentCount; ++c) {
                    // The tolerance is this tight because worked.currents carry the full precision
                    // of the formulas, not the two decimals shown in the text.
                    EXPECT_NEAR(worked.currents[c], rows[std::size_t(row)][c], 1e-9)
                        << number << ' ' << row << ' ' << c << '\n'
                        << worked.text;
                    EXPECT_NE(
                        worked.text.find("I" + std::to_string(c + 1) + " = "), std::string::npos)
                        << number << ' ' << row << ' ' << worked.text;
                }
            }
        }
    }
}

// Written out by hand: circuit 3's steps, R0 1,5, R1 3,3 kOhm, Iq 4 mA and Uq1 10 V, and circuit
// 6's first, where R0 lies across the short circuit.
TEST(CircuitWorkedSolutions, ReadAsWorkedByHand)
{
    // The texts are compared in full, including the no-break space before each unit and the \r
    // between lines. German writes a decimal comma and kOhm, English a decimal point and kΩ. In
    // circuit 6, 7 · 3.3 / 4.3 = 5.37 and 7 · 1 / 4.3 = 1.63 add up to the 7 mA of the source.
    const struct
    {
        int circuit;
        int button;
        Language language;
        const char* text;
    } cases[] {
        { 3, 1, Language::German,
            "I1 = Uq1 / (R0 + R1) = 10\u00a0V / (1,5\u00a0kOhm + 3,3\u00a0kOhm) = 2,08\u00a0mA\r"
            "I3 = −I1 = −2,08\u00a0mA\r"
            "I2 = 0,00\u00a0mA: R2 liegt im Zweig der Stromquelle, die durch eine Trennung "
            "ersetzt ist." },
        { 3, 0, Language::German,
            "I2 = Iq = 4\u00a0mA\r"
            "I1 = −Iq · R1 / (R0 + R1) = −4\u00a0mA · 3,3\u00a0kOhm / (1,5\u00a0kOhm + "
            "3,3\u00a0kOhm) = −2,75\u00a0mA\r"
            "I3 = −Iq · R0 / (R0 + R1) = −4\u00a0mA · 1,5\u00a0kOhm / (1,5\u00a0kOhm + "
            "3,3\u00a0kOhm) = −1,25\u00a0mA\r"
            "R2 kommt nicht vor: Er liegt in Reihe mit der idealen Stromquelle, deren Strom Iq er "
            "nicht ändert." },
        { 6, 0, Language::English,
            "I1 = 0.00\u00a0mA: R0 lies across the short circuit that replaces voltage source 1 "
            "and carries no current.\r"
            "I2 = −Iq · R2 / (R1 + R2) = −7\u00a0mA · 3.3\u00a0kΩ / (1\u00a0kΩ + 3.3\u00a0kΩ) = "
            "−5.37\u00a0mA\r"
            "I3 = Iq · R1 / (R1 + R2) = 7\u00a0mA · 1\u00a0kΩ / (1\u00a0kΩ + 3.3\u00a0kΩ) = "
            "1.63\u00a0mA" },
    };
    for (const auto& c : cases) {
        const PracticeCase& p = caseOf(c.circuit);
        ExerciseFixture f(p.draws,
            Locale { c.language, c.language == Language::German ? "," : "." },
            ExerciseMode::Practice, c.circuit);
        f.exercise.Form_Load();
        openFieldsOf(f, p, c.button);
        // The replacement is already settled by openFieldsOf, so this click reveals the row's
        // currents and with them the worked solution.
        f.exercise.Reveal_Click();
        EXPECT_EQ(f.surface.workedSolution(), c.text) << c.circuit;
    }
}

} // namespace
