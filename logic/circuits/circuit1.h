#pragma once

#include "logic/circuit.h"

#include <array>

// The current source feeds the left branch through R0 and R1; the two voltage sources stand
// in the middle and right branches, all three joined at M.
namespace circuit1 {

enum Node : int { G = kGround, a, L, M, b, c, d, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::CurrentSource, .index = 0, .from = G, .to = a },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = a, .to = L },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = L, .to = M },
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = b, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = b, .to = M },
    Component { .kind = ComponentKind::VoltageSource, .index = 2, .from = c, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 4, .from = c, .to = d },
    Component { .kind = ComponentKind::Resistor, .index = 3, .from = d, .to = M },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 1, .from = L, .to = M },
    { .resistor = 3, .from = d, .to = M },
    { .resistor = 2, .from = b, .to = M },
} };

} // namespace circuit1

inline constexpr Circuit kCircuit1 {
    .nodeCount = circuit1::NodeCount,
    .components = circuit1::kComponents,
    .asked = circuit1::kAsked,
    .name = TextId::CircuitName1,
};
