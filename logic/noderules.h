#pragma once

#include "scene/exerciseshape.h"
#include "scene/language.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The equations the node rule sets up among the three asked currents of a circuit, and the
// reminder of them that a check gives when the student's values break one.

// A quantity of an equation: the asked currents I1, I2, I3 by their column, or the source
// current Iq.
inline constexpr int kIqTerm = kCurrentCount;

struct NodeTerm
{
    int sign; // +1 or -1
    int quantity;
};

// left = right; an empty right side is 0.
struct NodeEquation
{
    std::vector<NodeTerm> left;
    std::vector<NodeTerm> right {};
};

// The equations of circuit N (1..kCircuits); none where no node joins asked currents alone.
const std::vector<NodeEquation>& nodeEquations(int circuitNumber);

// The equation as a formula: "I1 + I2 + I3 = 0", "I2 = Iq".
std::string equationText(const NodeEquation& equation);

// Whether the values fit the equation within the answers' tolerance; iq is the source current
// of the row, 0 where the step replaces the current source.
bool satisfies(
    const NodeEquation& equation, const std::array<double, kCurrentCount>& values, double iq);

// The reminder when the values break one of the circuit's equations, nothing when they fit all.
// Circuit 1 keeps the text it has always had.
std::optional<std::string> nodeRuleReminder(int circuitNumber,
    const std::array<double, kCurrentCount>& values, double iq, Language language);
