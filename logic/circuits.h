#pragma once

#include "logic/circuit.h"
#include "logic/circuits/circuit1.h"
#include "logic/circuits/circuit2.h"
#include "logic/circuits/circuit3.h"
#include "logic/circuits/circuit4.h"
#include "logic/circuits/circuit5.h"
#include "logic/circuits/circuit6.h"
#include "logic/circuits/circuit7.h"

#include <array>

// Every circuit an exercise can be posed on; circuit N stands at N - 1. Circuit 1 is the one the
// program has always posed.
inline constexpr std::array kCircuits { kCircuit1, kCircuit2, kCircuit3, kCircuit4, kCircuit5,
    kCircuit6, kCircuit7 };
inline constexpr int kCircuitCount = static_cast<int>(kCircuits.size());

// Circuit number, 1 .. kCircuitCount.
constexpr const Circuit& circuitOf(int number)
{
    return kCircuits[static_cast<std::size_t>(number - 1)];
}
constexpr bool isCircuitNumber(int number)
{
    return number >= 1 && number <= kCircuitCount;
}
