#include "logic/diagnosis.h"
#include "tests/exercisefixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// One verdict per circuit and kind of mistake, each wrong value worked out by hand from the
// circuit's netlist with series and parallel resistances (a || b = ab / (a + b)), in kOhm, V and
// mA. Where two kinds fit one value, the earlier kind in the order of AnswerKind is named.

namespace {

// A draw in the middle of the interval of E6 position k (1,0 1,5 2,2 3,3 4,7 6,8), or of source
// value v.
constexpr double r(int k)
{
    return (k + 0.5) / 6.0;
}
constexpr double e(int v)
{
    return (v - 0.5) / 24.0;
}

struct Posed
{
    int circuit;
    std::vector<double> draws; // the resistors in index order, then the sources in step order
    int steps;
};

// Circuit 1, R = (1, 1,5, 2,2, 3,3, 4,7), Iq 12, Uq1 10, Uq2 5. Step 1: I1 = Iq = 12 through
// R0 and R1 into M, where it divides between R2 and R3 + R4 = 8 (loop 10,2):
// I2 = −12 · 2,2 / 10,2 = −2,59, I3 = −12 · 8 / 10,2 = −9,41. Step 2: Uq1 alone, Iq open:
// I2 = −10 / 10,2 = −0,98.
const Posed kFirst { 1, { r(0), r(1), r(2), r(3), r(4), e(12), e(10), e(5) }, 3 };

// Circuit 2, R0 1, R1 2,2, R2 4,7; Uq1 12, Uq2 6. Step 1 (Uq1, Uq2 shorted): R1 || R2 = 1,4986,
// UK = 12 · 1,4986 / 2,4986 = 7,1972; I1 = (12 − UK) / R0 = 4,8028, I2 = −UK / R2 = −1,5313,
// I3 = −UK / R1 = −3,2715. Step 2 (Uq2, Uq1 shorted): R0 || R1 = 0,6875,
// UK = 6 · 0,6875 / 5,3875 = 0,7657; I1 = −0,7657, I2 = (6 − UK) / R2 = 1,1137, I3 = −0,3480.
// Total: 4,0371, −0,4176, −3,6195.
const Posed kSecond { 2, { r(0), r(2), r(4), e(12), e(6) }, 2 };

// Circuit 3, R0 1,5, R1 3,3, R2 6,8; Iq 4, Uq1 10. Step 1 (Iq, Uq1 shorted): I2 = Iq = 4 into K,
// divided between R0 and R1: I1 = −4 · 3,3 / 4,8 = −2,75, I3 = −4 · 1,5 / 4,8 = −1,25.
// Step 2 (Uq1, Iq open, R2's branch open): I1 = 10 / 4,8 = 2,0833, I2 = 0, I3 = −2,0833.
// Total: −0,6667, 4, −3,3333.
const Posed kThird { 3, { r(1), r(3), r(5), e(4), e(10) }, 2 };

// Circuit 4, R0 1, R1 2,2, R2 1,5, R3 3,3, R4 4,7; Uq1 10, Uq2 5. Step 1 (Uq1, Uq2 shorted):
// R3 || R4 = 1,9388, right of A R2 + 1,9388 = 3,4388, in parallel with R1 1,3417;
// I1 = 10 / 2,3417 = 4,2705, UA = 5,7295, I2 = UA / 3,4388 = 1,6662, UB = I2 · 1,9388 = 3,2303,
// I3 = −UB / R4 = −0,6873. Step 2 (Uq2, Uq1 shorted): left of B R2 + R0 || R1 = 2,1875, in
// parallel with R3 1,3155; I3 = 5 / 6,0155 = 0,8312, UB = 5 − 4,7 · I3 = 1,0935,
// I2 = −UB / 2,1875 = −0,4999, UA = UB + R2 · I2 = 0,3437, I1 = −UA / R0 = −0,3437.
// Total: 3,9268, 1,1663, 0,1439.
const Posed kFourth { 4, { r(0), r(2), r(1), r(3), r(4), e(10), e(5) }, 2 };

// Circuit 5, R0 2,2, R1 1, R2 3,3, R3 6,8; Iq 3, Uq1 8, Uq2 15. Step 1 (Iq): all of Iq through
// R3 into K, then R0, R1 and R2 in parallel to G: UK = 3 / (1/2,2 + 1 + 1/3,3) = 1,7069;
// I1 = −UK / R0 = −0,7759, I2 = −UK / R2 = −0,5172, I3 = −UK / R1 = −1,7069. Step 2 (Uq1):
// R1 || R2 = 0,7674, UK = 8 · 0,7674 / 2,9674 = 2,0690; I1 = (8 − UK) / 2,2 = 2,6959,
// I2 = −UK / 3,3 = −0,6270, I3 = −2,0690. Step 3 (Uq2): R0 || R1 = 0,6875,
// UK = 15 · 0,6875 / 3,9875 = 2,5862; I1 = −1,1755, I2 = (15 − UK) / 3,3 = 3,7618,
// I3 = −2,5862. Total: 0,7445, 2,6176, −6,3621.
const Posed kFifth { 5, { r(2), r(0), r(3), r(5), e(3), e(8), e(15) }, 3 };

// Circuit 6, R0 4,7, R1 1, R2 3,3; Iq 7, Uq1 11. Step 1 (Iq, Uq1 shorted: A on G, R0 without
// current): Iq into B divides between R2 and R1: I1 = 0, I2 = −7 · 3,3 / 4,3 = −5,3721,
// I3 = 7 · 1 / 4,3 = 1,6279. Step 2 (Uq1, Iq open): I1 = 11 / 4,7 = 2,3404,
// I2 = I3 = 11 / 4,3 = 2,5581. Total: 2,3404, −2,8140, 4,1860.
const Posed kSixth { 6, { r(4), r(0), r(3), e(7), e(11) }, 2 };

// Circuit 7, R0 3,3, R1 1,5, R2 1; Iq 5, Uq1 20. Step 1 (Iq, Uq1 shorted): Iq into A divides
// between R0 and R1 + R2 = 2,5: I1 = 5 · 2,5 / 5,8 = 2,1552, I2 = I3 = 5 · 3,3 / 5,8 = 2,8448.
// Step 2 (Uq1, Iq open): one loop, I2 = I3 = 20 / 5,8 = 3,4483, I1 = −3,4483.
// Total: −1,2931, 6,2931, 6,2931.
const Posed kSeventh { 7, { r(3), r(1), r(0), e(5), e(20) }, 2 };

// Exercises on which a wrong replacement gives what an earlier kind gives.
// Circuit 2, R0 1,5, R1 2,2, R2 1; Uq1 20, Uq2 19. Step 2 (Uq2, Uq1 shorted): R0 || R1 = 0,8919,
// UK = 19 · 0,8919 / 1,8919 = 8,9571, I1 = −UK / 1,5 = −5,9714, I2 = (19 − UK) / 1 = 10,0429,
// I3 = −UK / 2,2 = −4,0714. The divider of I2 into I1 and I3 swapped gives I3 the share
// −I2 · R1 / (R0 + R1) = −5,9714; Uq1 opened leaves R0 open and I3 = −19 / (R2 + R1) = −5,9375.
const Posed kSecondTwice { 2, { r(1), r(2), r(0), e(20), e(19) }, 2 };
// Circuit 3, R0 4,7, R1 1, R2 1,5; Iq 2, Uq1 13. Step 1: I3 = −2 · 4,7 / 5,7 = −1,6491, which
// rounds to −2; Uq1 opened leaves R0 open and I3 = −Iq = −2.
const Posed kThirdTwice { 3, { r(4), r(0), r(1), e(2), e(13) }, 2 };
// Circuit 4, R0 1,5, R1 3,3, R2 1,5, R3 2,2, R4 1,5; Uq1 22, Uq2 24. Step 1: R3 || R4 = 0,8919,
// right of A 2,3919, in parallel with R1 1,3868; I1 = 22 / 2,8868 = 7,6210,
// UA = 22 − 1,5 · I1 = 10,5685, I2 = UA / 2,3919 = 4,4185; swapped, R1's share I1 − I2 = 3,2026.
// Uq2 opened leaves R4 open: right of A R2 + R3 = 3,7, in parallel with R1 1,7443;
// I1 = 22 / 3,2443 = 6,7811, UA = 11,8283, I2 = UA / 3,7 = 3,1968.
const Posed kFourthTwice { 4, { r(1), r(3), r(1), r(2), r(1), e(22), e(24) }, 2 };
// Circuit 5, R0 2,2, R1 1,5, R2 3,3, R3 1,5; Iq 1, Uq1 6, Uq2 9. Step 3 (Uq2): R0 || R1 = 0,8919,
// UK = 9 · 0,8919 / 4,1919 = 1,9149, I1 = −UK / 2,2 = −0,8704, I2 = (9 − UK) / 3,3 = 2,1470,
// I3 = −UK / 1,5 = −1,2766; swapped, I3 = −I2 · R0 / (R0 + R1) = −0,8704. Iq shorted puts R3
// beside R0 and R1: R0 || R1 || R3 = 0,5593, UK = 9 · 0,5593 / 3,8593 = 1,3043,
// I3 = −UK / 1,5 = −0,8696.
const Posed kFifthTwice { 5, { r(2), r(1), r(3), r(1), e(1), e(6), e(9) }, 3 };
// Circuit 5, R0 3,3, R1 6,8, R2 3,3, R3 1; Iq 1, Uq1 6, Uq2 6. Step 1: UK = 1 / (1/3,3 + 1/6,8 +
// 1/3,3) = 1,3278, I3 = −UK / R1 = −0,1953. Step 2: R1 || R2 = 2,2218,
// UK = 6 · 2,2218 / 5,5218 = 2,4142, I3 = −UK / 6,8 = −0,3550; step 3 the same, R2 and Uq2 being
// R0 and Uq1. The total I3 = −0,9053; the table's −0,20, −0,36 and −0,36 add up to −0,92.
const Posed kFifthRounded { 5, { r(3), r(5), r(3), r(0), e(1), e(6), e(6) }, 3 };
// Circuit 6, R0 3,3, R1 3,3, R2 4,7; Iq 8, Uq1 12. Step 1: I2 = −8 · 4,7 / 8 = −4,7; swapped,
// −8 · 3,3 / 8 = −3,3. Uq1 opened puts R0 in series with R1: I2 = −8 · 4,7 / 11,3 = −3,3274.
const Posed kSixthTwice { 6, { r(3), r(3), r(4), e(8), e(12) }, 2 };
// Circuit 7, R0 1,5, R1 6,8, R2 1; Iq 2, Uq1 19. Step 1: I1 = 2 · 7,8 / 9,3 = 1,6774, which
// rounds to 2; Uq1 opened leaves R1 and R2 open, and all of Iq flows through R0: I1 = 2.
const Posed kSeventhTwice { 7, { r(1), r(5), r(0), e(2), e(19) }, 2 };

using Kind = AnswerKind;

struct VerdictCase
{
    const Posed* posed;
    int row; // 0.. the steps, kTotalRow the total
    int column; // I1, I2, I3
    const char* typed;
    Kind kind;
    const char* countedIn = nullptr; // the resistor the feedback says was counted in
};

const VerdictCase kCases[] {
    // Circuit 1: R0 + R1 in the loop, I2 = −12 · 2,2 / 12,7 = −2,08; the divider swapped,
    // I2 = −12 · 8 / 10,2; in step 2 Iq shorted, R0 + R1 = 2,5 from L to G:
    // UM = (10 / 2,2) / (1/2,5 + 1/2,2 + 1/8) = 4,6404, I1 = −UM / 2,5 = −1,86.
    { &kFirst, 0, 1, "-2,08", Kind::Series },
    { &kFirst, 0, 1, "-9,41", Kind::Divider },
    { &kFirst, 1, 0, "-1,86", Kind::Replacement },

    // Circuit 2.
    { &kSecond, 0, 1, "-1,5", Kind::Coarse },
    { &kSecond, 0, 2, "3,27", Kind::Sign },
    { &kSecond, 0, 0, "0,0048", Kind::Unit },
    { &kSecond, 1, 1, "1114", Kind::UnitMicro },
    // Swapped, I2 = −I1 · R1 / (R1 + R2) becomes −4,8028 · 4,7 / 6,9 = −3,27.
    { &kSecond, 0, 1, "-3,27", Kind::Divider },
    // Uq2 opened leaves R2 open: I1 = 12 / (R0 + R1) = 3,75, and I2 = 0.
    { &kSecond, 0, 0, "3,75", Kind::Replacement },
    { &kSecond, 0, 1, "0", Kind::Replacement },
    // Step 2's partial with the wrong sign: 4,8028 + 0,7657 = 5,57; left out: 4,80.
    { &kSecond, kTotalRow, 0, "5,57", Kind::PartialSign },
    { &kSecond, kTotalRow, 0, "4,80", Kind::MissingStep },
    // The divider swapped and Uq1 opened both fit: the divider, the earlier kind.
    { &kSecondTwice, 1, 2, "-5,97", Kind::Divider },

    // Circuit 3.
    { &kThird, kTotalRow, 0, "-0,7", Kind::Coarse },
    { &kThird, 0, 0, "2,75", Kind::Sign },
    { &kThird, 0, 2, "-0,00125", Kind::Unit },
    { &kThird, 1, 2, "-2083", Kind::UnitMicro },
    // Swapped, I1 = −Iq · R0 / (R0 + R1) = −1,25.
    { &kThird, 0, 0, "-1,25", Kind::Divider },
    // Iq shorted puts R2 from K to G, beside R1: R1 || R2 = 2,2218, I1 = 10 / 3,7218 = 2,69,
    // which is also what counting R2 in gives.
    { &kThird, 1, 0, "2,69", Kind::Replacement, "R2" },
    // Uq1 opened leaves R0 open: all of Iq returns through R1, I3 = −4.
    { &kThird, 0, 2, "-4", Kind::Replacement },
    // Step 2's partial with the wrong sign: −2,75 − 2,0833 = −4,83; left out: −2,75.
    { &kThird, kTotalRow, 0, "-4,83", Kind::PartialSign },
    { &kThird, kTotalRow, 0, "-2,75", Kind::MissingStep },
    // Rounded to a whole mA and Uq1 opened both fit: the rounding, the earlier kind.
    { &kThirdTwice, 0, 2, "-2", Kind::Coarse },

    // Circuit 4.
    { &kFourth, 0, 2, "-0,7", Kind::Coarse },
    { &kFourth, 1, 2, "-0,83", Kind::Sign },
    { &kFourth, 0, 1, "0,00167", Kind::Unit },
    { &kFourth, kTotalRow, 0, "3927", Kind::UnitMicro },
    // Swapped, I2 = I1 · R1 / (R1 + 3,4388) becomes I1 · 3,4388 / 5,6388 = 2,60.
    { &kFourth, 0, 1, "2,60", Kind::Divider },
    // Uq2 opened leaves R4 open: R1 || (R2 + R3) = 1,5086, I1 = 10 / 2,5086 = 3,99.
    { &kFourth, 0, 0, "3,99", Kind::Replacement },
    // Step 2's partial with the wrong sign: 1,6662 + 0,4999 = 2,17; step 1 left out: 0,83.
    { &kFourth, kTotalRow, 1, "2,17", Kind::PartialSign },
    { &kFourth, kTotalRow, 2, "0,83", Kind::MissingStep },
    // The divider swapped and Uq2 opened both fit: the divider.
    { &kFourthTwice, 0, 1, "3,20", Kind::Divider },

    // Circuit 5.
    { &kFifth, 0, 0, "-0,8", Kind::Coarse },
    { &kFifth, 2, 1, "-3,76", Kind::Sign },
    { &kFifth, 1, 0, "0,0027", Kind::Unit },
    { &kFifth, 0, 2, "-1707", Kind::UnitMicro },
    // Swapped, I3 = −I1 · R2 / (R1 + R2) becomes −2,6959 · 1 / 4,3 = −0,63.
    { &kFifth, 1, 2, "-0,63", Kind::Divider },
    // Iq shorted puts R3 from K to G: R1 || R2 || R3 = 0,6896, UK = 8 · 0,6896 / 2,8896 = 1,9092,
    // I1 = (8 − UK) / 2,2 = 2,77, which is also what counting R3 in gives.
    { &kFifth, 1, 0, "2,77", Kind::Replacement, "R3" },
    // In step 3 the same: R0 || R1 || R3 = 0,6244, UK = 15 · 0,6244 / 3,9244 = 2,3865,
    // I2 = (15 − UK) / 3,3 = 3,82.
    { &kFifth, 2, 1, "3,82", Kind::Replacement, "R3" },
    // In step 3 Uq1 opened leaves R0 open: I2 = 15 / (R2 + R1) = 3,49.
    { &kFifth, 2, 1, "3,49", Kind::Replacement },
    // Step 1's partial with the wrong sign: −6,3621 + 2 · 1,7069 = −2,95; step 3 left out:
    // 2,6176 − 3,7618 = −1,14.
    { &kFifth, kTotalRow, 2, "-2,95", Kind::PartialSign },
    { &kFifth, kTotalRow, 1, "-1,14", Kind::MissingStep },
    { &kFifthRounded, kTotalRow, 2, "-0,92", Kind::RoundedSum },
    // The divider swapped and Iq shorted both fit: the divider.
    { &kFifthTwice, 2, 2, "-0,87", Kind::Divider },

    // Circuit 6.
    { &kSixth, 0, 2, "1,6", Kind::Coarse },
    { &kSixth, 1, 2, "-2,56", Kind::Sign },
    { &kSixth, 0, 1, "-0,00537", Kind::Unit },
    { &kSixth, kTotalRow, 2, "4186", Kind::UnitMicro },
    // Swapped, I3 = Iq · R1 / (R1 + R2) becomes 7 · 3,3 / 4,3 = 5,37.
    { &kSixth, 0, 2, "5,37", Kind::Divider },
    // Uq1 opened puts R0 in series with R1: I3 = 7 · 5,7 / 9 = 4,43, which is also what counting
    // R0 in gives.
    { &kSixth, 0, 2, "4,43", Kind::Replacement, "R0" },
    // Iq shorted puts B on G: I2 = 11 / R1 = 11.
    { &kSixth, 1, 1, "11", Kind::Replacement },
    // Iq shorted leaves R0 across Uq1 as it is: I1 = 11 / 4,7 = 2,34 both ways, and right.
    { &kSixth, 1, 0, "2,34", Kind::Correct },
    // Step 2's partial with the wrong sign: −2,8140 − 2 · 2,5581 = −7,93; left out: 1,63.
    { &kSixth, kTotalRow, 1, "-7,93", Kind::PartialSign },
    { &kSixth, kTotalRow, 2, "1,63", Kind::MissingStep },
    // The divider swapped and Uq1 opened both fit: the divider.
    { &kSixthTwice, 0, 1, "-3,30", Kind::Divider },

    // Circuit 7.
    { &kSeventh, 0, 0, "2,2", Kind::Coarse },
    { &kSeventh, 1, 0, "3,45", Kind::Sign },
    { &kSeventh, kTotalRow, 1, "0,00629", Kind::Unit },
    { &kSeventh, 1, 2, "3448", Kind::UnitMicro },
    // Swapped, I2 = Iq · R0 / (R0 + R1 + R2) becomes 5 · 2,5 / 5,8 = 2,16.
    { &kSeventh, 0, 1, "2,16", Kind::Divider },
    // Iq shorted puts A on G: I2 = 20 / (R1 + R2) = 8.
    { &kSeventh, 1, 1, "8", Kind::Replacement },
    // Step 1's partial with the wrong sign: −1,2931 − 2 · 2,1552 = −5,60; left out: 3,45.
    { &kSeventh, kTotalRow, 0, "-5,60", Kind::PartialSign },
    { &kSeventh, kTotalRow, 2, "3,45", Kind::MissingStep },
    // Rounded to a whole mA and Uq1 opened both fit: the rounding.
    { &kSeventhTwice, 0, 0, "2", Kind::Coarse },
};

constexpr std::array<ControlName, 3> kColumns { ControlName::cli1, ControlName::cli2,
    ControlName::cli3 };

// The buttons up to the row, each step's replacement and every earlier row shown, so that the
// row's fields are open.
void openRow(ExerciseFixture& f, const Posed& posed, int row)
{
    std::vector<int> buttons;
    for (int step = 0; step < posed.steps; ++step)
        buttons.push_back(step);
    buttons.push_back(kTotalRow);
    for (const int button : buttons) {
        f.exercise.Label1_Click(button);
        if (button != kTotalRow)
            f.exercise.Reveal_Click();
        if (button == row)
            return;
        f.exercise.Reveal_Click();
    }
}

TEST(CircuitVerdictTable, NamesTheKindWorkedOutByHandOnEveryCircuit)
{
    for (const VerdictCase& v : kCases) {
        const Posed& posed = *v.posed;
        const std::string where = "circuit " + std::to_string(posed.circuit) + ", row "
            + std::to_string(v.row) + ", I" + std::to_string(v.column + 1) + " = " + v.typed;
        ExerciseFixture f(
            posed.draws, Locale { Language::German, "," }, ExerciseMode::Practice, posed.circuit);
        f.exercise.Form_Load();
        openRow(f, posed, v.row);
        const ControlId field { kColumns[static_cast<std::size_t>(v.column)], v.row };
        ASSERT_TRUE(f.surface.isAnswerFieldOpen(field)) << where;
        f.exercise.Answer_Change(field, v.typed);
        const auto verdicts = f.exercise.answerVerdicts();
        ASSERT_EQ(verdicts.size(), kColumns.size()) << where;
        const Kind kind = verdicts[static_cast<std::size_t>(v.column)].second;
        EXPECT_EQ(kind, v.kind) << where << " is " << answerKindName(kind);
        f.exercise.Check_Click();
        const std::string& feedback = f.surface.feedback();
        if (v.countedIn) {
            EXPECT_NE(
                feedback.find(std::string("So zählt ") + v.countedIn + " mit"), std::string::npos)
                << where << '\n'
                << feedback;
        } else {
            EXPECT_EQ(feedback.find("So zählt "), std::string::npos) << where << '\n' << feedback;
        }
    }
}

} // namespace
