#pragma once

#include "logic/circuit.h"

#include <array>

// Two voltage sources, each behind a resistor, and a third resistor joined at K: the T network.
namespace circuit2 {

enum Node : int { G = kGround, a, K, c, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = a, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = a, .to = K },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = G, .to = K },
    Component { .kind = ComponentKind::VoltageSource, .index = 2, .from = c, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = c, .to = K },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = a, .to = K },
    { .resistor = 2, .from = c, .to = K },
    { .resistor = 1, .from = G, .to = K },
} };

} // namespace circuit2

inline constexpr Circuit kCircuit2 {
    .nodeCount = circuit2::NodeCount,
    .components = circuit2::kComponents,
    .asked = circuit2::kAsked,
    .name = TextId::CircuitName2,
};
