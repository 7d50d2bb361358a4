#include "exercise.h"
#include "formsurface.h"
#include "texts.h"

// Sign convention: every branch current counts positive flowing into the upper middle node.
// The current source feeds the left branch through R0 and R1, which therefore never appear; every
// denominator is the loop R2 + R3 + R4, summed in the order written below.

namespace {

const ControlId kInstruction { ControlName::text1 };

} // namespace

void Exercise::SolveStep1()
{
    auto& [E, R, I1, I2, I3] = m_values;
    I1[0] = E[0];
    m_surface.SetCaption({ ControlName::cli1, 0 }, general(I1[0]));
    I2[0] = (-E[0] * R[2]) / ((R[2] + R[4]) + R[3]);
    m_surface.SetCaption({ ControlName::cli2, 0 }, fixed2(I2[0]));
    I3[0] = static_cast<float>((-E[0] * (R[3] + R[4])) / ((R[2] + R[3]) + R[4]));
    m_surface.SetCaption({ ControlName::cli3, 0 }, fixed2(I3[0]));
    m_surface.SetCaption(kInstruction, std::string(textFor(TextId::InstructionStep1)));
}

void Exercise::SolveStep2()
{
    auto& [E, R, I1, I2, I3] = m_values;
    I1[1] = 0.0;
    m_surface.SetCaption({ ControlName::cli1, 1 }, general(I1[1]));
    I2[1] = -E[1] / ((R[2] + R[3]) + R[4]);
    m_surface.SetCaption({ ControlName::cli2, 1 }, fixed2(I2[1]));
    I3[1] = static_cast<float>(-I2[1]);
    m_surface.SetCaption({ ControlName::cli3, 1 }, fixed2(I3[1]));
    m_surface.SetCaption(kInstruction, std::string(textFor(TextId::InstructionStep2)));
}

void Exercise::SolveStep3()
{
    // I3 first, and I2 mirrors its single-precision value, so the two entries of the row always
    // show the same digits.
    auto& [E, R, I1, I2, I3] = m_values;
    I1[2] = 0.0;
    m_surface.SetCaption({ ControlName::cli1, 2 }, general(I1[2]));
    I3[2] = static_cast<float>(-E[2] / ((R[2] + R[3]) + R[4]));
    m_surface.SetCaption({ ControlName::cli3, 2 }, fixed2(I3[2]));
    I2[2] = -static_cast<double>(I3[2]);
    m_surface.SetCaption({ ControlName::cli2, 2 }, fixed2(I2[2]));
    m_surface.SetCaption(kInstruction, std::string(textFor(TextId::InstructionStep3)));
}

void Exercise::SolveTotal()
{
    auto& [E, R, I1, I2, I3] = m_values;
    for (std::size_t step = 0; step < kTotalRow; ++step) {
        I1[kTotalRow] += I1[step];
        I2[kTotalRow] += I2[step];
        I3[kTotalRow] += I3[step];
    }
    m_surface.SetCaption({ ControlName::cli1, 3 }, fixed2(I1[3]));
    m_surface.SetCaption({ ControlName::cli2, 3 }, fixed2(I2[3]));
    m_surface.SetCaption({ ControlName::cli3, 3 }, fixed2(I3[3]));
    m_surface.SetCaption(kInstruction, std::string(textFor(TextId::InstructionTotal)));
}
