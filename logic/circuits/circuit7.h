#pragma once

#include "logic/circuit.h"

#include <array>

// The voltage source in the series branch between A and m, its + terminal at m.
namespace circuit7 {

enum Node : int { G = kGround, A, m, B, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::CurrentSource, .index = 0, .from = G, .to = A },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = A, .to = G },
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = m, .to = A },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = m, .to = B },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = B, .to = G },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = A, .to = G },
    { .resistor = 1, .from = m, .to = B },
    { .resistor = 2, .from = B, .to = G },
} };

} // namespace circuit7

inline constexpr Circuit kCircuit7 {
    .nodeCount = circuit7::NodeCount,
    .components = circuit7::kComponents,
    .asked = circuit7::kAsked,
    .name = TextId::CircuitName7,
};
