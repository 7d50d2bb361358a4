#pragma once

#include "logic/circuit.h"

#include <array>

// A voltage source and a current source; R2 in series with the current source has no effect.
namespace circuit3 {

enum Node : int { G = kGround, a, K, c, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = a, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = a, .to = K },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = G, .to = K },
    Component { .kind = ComponentKind::CurrentSource, .index = 0, .from = G, .to = c },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = c, .to = K },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = a, .to = K },
    { .resistor = 2, .from = c, .to = K },
    { .resistor = 1, .from = G, .to = K },
} };

} // namespace circuit3

inline constexpr Circuit kCircuit3 {
    .nodeCount = circuit3::NodeCount,
    .components = circuit3::kComponents,
    .asked = circuit3::kAsked,
    .name = TextId::CircuitName3,
};
