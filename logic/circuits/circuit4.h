#pragma once

#include "logic/circuit.h"

#include <array>

// Two voltage sources on a ladder: R1 and R3 to ground at A and B, R2 between them.
namespace circuit4 {

enum Node : int { G = kGround, a, A, B, c, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = a, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = a, .to = A },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = A, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = A, .to = B },
    Component { .kind = ComponentKind::Resistor, .index = 3, .from = B, .to = G },
    Component { .kind = ComponentKind::VoltageSource, .index = 2, .from = c, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 4, .from = c, .to = B },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = a, .to = A },
    { .resistor = 2, .from = A, .to = B },
    { .resistor = 4, .from = c, .to = B },
} };

} // namespace circuit4

inline constexpr Circuit kCircuit4 {
    .nodeCount = circuit4::NodeCount,
    .components = circuit4::kComponents,
    .asked = circuit4::kAsked,
    .name = TextId::CircuitName4,
};
