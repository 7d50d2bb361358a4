#pragma once

#include <array>

// The branch currents of the whole circuit with all three sources on, found independently of the
// program's step formulas: one nodal equation for the upper middle node against the bottom wire.
// Currents count positive into the middle node; resistances in kOhm, sources in mA and V.
struct BranchCurrents
{
    double I1;
    double I2;
    double I3;
};

inline BranchCurrents solveByNodalAnalysis(
    const std::array<double, 3>& E, const std::array<double, 5>& R)
{
    // Left branch: the ideal current source pushes E0 into the node whatever R0 and R1 are.
    // Middle branch: source 1 lifts the bottom wire by E1 behind R2. Right branch: source 2 by
    // E2 behind R4 and R3 in series.
    const double gMiddle = 1.0 / R[2];
    const double gRight = 1.0 / (R[3] + R[4]);
    const double node = (E[0] + E[1] * gMiddle + E[2] * gRight) / (gMiddle + gRight);
    return { E[0], (E[2] - node) * gRight, (E[1] - node) * gMiddle };
}
