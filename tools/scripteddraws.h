#pragma once

#include "logic/valuespace.h"

#include <array>
#include <vector>

// The uniform draws that make a new exercise come out with the given values: E6 positions k
// (0..5, for 1.0 .. 6.8 kOhm) for R0..R4, then source values 1..24 for E0..E2. Each draw sits in
// the middle of its interval, so it does not depend on how the products round.
inline std::vector<double> drawsFor(const std::array<int, kResistorCount>& e6Positions,
    const std::array<int, kSourceCount>& sourceValues)
{
    std::vector<double> draws;
    for (const int k : e6Positions)
        draws.push_back((k + 0.5) / kE6Count);
    for (const int e : sourceValues)
        draws.push_back((e - kLowestSourceValue + 0.5) / kSourceValueCount);
    return draws;
}

// The worked example: E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7).
inline std::vector<double> workedExampleDraws()
{
    return drawsFor({ 0, 1, 2, 3, 4 }, { 12, 10, 5 });
}
