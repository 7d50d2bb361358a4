#include "logic/exercise.h"
#include "logic/exerciserules.h"
#include "logic/formsurface.h"
#include "logic/numberformat.h"
#include "scene/texts.h"

#include <array>

// Sign convention: every branch current counts positive flowing into the upper middle node.
// The current source feeds the left branch through R0 and R1, which therefore never appear; every
// denominator is the loop R2 + R3 + R4, summed in the order written below.

namespace {

const ControlId kInstruction { ControlName::text1 };

constexpr std::array<TextId, kStepCount> kInstructions { TextId::InstructionStep1,
    TextId::InstructionStep2, TextId::InstructionStep3, TextId::InstructionTotal };

} // namespace

void Exercise::SolveStep1()
{
    solveRow(0);
    showRow(0);
    showInstruction(0);
}

void Exercise::SolveStep2()
{
    solveRow(1);
    showRow(1);
    showInstruction(1);
}

void Exercise::SolveStep3()
{
    solveRow(2);
    showRow(2);
    showInstruction(2);
}

void Exercise::SolveTotal()
{
    solveRow(kTotalRow);
    showRow(kTotalRow);
    showInstruction(kTotalRow);
}

void Exercise::solveRow(int row)
{
    if (isFirstCircuit())
        computeRow(row, m_values);
    else
        computeSolvedRow(row);
}

void computeRow(int row, ExerciseValues& values)
{
    auto& [E, R, I1, I2, I3] = values;
    switch (row) {
    case 0:
        I1[0] = E[0];
        I2[0] = (-E[0] * R[2]) / ((R[2] + R[4]) + R[3]);
        I3[0] = static_cast<float>((-E[0] * (R[3] + R[4])) / ((R[2] + R[3]) + R[4]));
        break;
    case 1:
        I1[1] = 0.0;
        I2[1] = -E[1] / ((R[2] + R[3]) + R[4]);
        I3[1] = static_cast<float>(-I2[1]);
        break;
    case 2:
        // I3 first, and I2 mirrors its single-precision value, so the two entries of the row
        // always show the same digits.
        I1[2] = 0.0;
        I3[2] = static_cast<float>(-E[2] / ((R[2] + R[3]) + R[4]));
        I2[2] = -static_cast<double>(I3[2]);
        break;
    default:
        // Onto the zeros the new exercise left, so only once per exercise.
        for (std::size_t step = 0; step < kTotalRow; ++step) {
            I1[kTotalRow] += I1[step];
            I2[kTotalRow] += I2[step];
            I3[kTotalRow] += I3[step];
        }
        break;
    }
}

std::string cellText(int row, int column, const ExerciseValues& values, const Locale& locale)
{
    const auto r = static_cast<std::size_t>(row);
    // A step's I1 is the source current or nothing, a whole number shown as such.
    if (column == 0 && row != kTotalRow)
        return FormatGeneral(values.I1[r], locale.decimalSeparator);
    const std::array<double, kCurrentCount> currents { values.I1[r], values.I2[r], values.I3[r] };
    return FormatFixed2(currents[static_cast<std::size_t>(column)], locale.decimalSeparator);
}

void Exercise::showRow(int row)
{
    if (!isFirstCircuit()) {
        showSolvedRow(row);
        return;
    }
    const auto show = [&](int column) {
        m_surface.SetCaption({ kCurrentColumns[static_cast<std::size_t>(column)], row },
            cellText(row, column, m_values, m_locale));
    };
    show(0);
    // Step 3 computes I3 first and shows it first.
    if (row == 2) {
        show(2);
        show(1);
        return;
    }
    show(1);
    show(2);
}

std::string instructionText(int row, Language language)
{
    return std::string(textFor(kInstructions[static_cast<std::size_t>(row)], language));
}

std::string Exercise::instruction(int row) const
{
    if (!isFirstCircuit())
        return solvedInstruction(row);
    return instructionText(row, m_locale.language);
}

void Exercise::showInstruction(int row)
{
    m_surface.SetCaption(kInstruction, instruction(row));
}
