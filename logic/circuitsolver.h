#pragma once

#include "logic/circuit.h"
#include "scene/exerciseshape.h"

#include <array>
#include <optional>

// Modified nodal analysis over any circuit: every step, every total and the value a wrong
// replacement of an idle source gives, from the components alone.

// What a source does in one solution: it acts with its value, or it is replaced by a short
// circuit (a 0 V branch) or by an open circuit (no branch at all).
enum class SourceState { Acting, Shorted, Opened };

struct CircuitInput
{
    std::array<double, kResistorCount> resistances {}; // kOhm, by resistor index
    std::array<double, kSourceCount> sources {}; // mA for Iq, V for Uq1 and Uq2, by source number
    std::array<SourceState, kSourceCount> states {}; // sources the circuit lacks are ignored
};

// I1, I2 and I3 in mA, each counted as the circuit asks.
using AskedCurrents = std::array<double, kCurrentCount>;

// Nothing when the replacements leave no solution: a current source whose current finds no
// closed path, or voltage branches in a loop whose voltages do not add up to zero.
std::optional<AskedCurrents> solveCircuit(const Circuit& circuit, const CircuitInput& input);

// The source acting alone, every other one replaced as it should be: a voltage source by a short
// circuit, the current source by an open circuit.
std::array<SourceState, kSourceCount> stepStates(int actingSource);
inline constexpr std::array kAllActing { SourceState::Acting, SourceState::Acting,
    SourceState::Acting };
