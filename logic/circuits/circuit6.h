#pragma once

#include "logic/circuit.h"

#include <array>

// R0 straight across the voltage source: a short circuit of the source leaves it without current.
namespace circuit6 {

enum Node : int { G = kGround, A, B, NodeCount };

inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = A, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = A, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = A, .to = B },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = B, .to = G },
    Component { .kind = ComponentKind::CurrentSource, .index = 0, .from = G, .to = B },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = A, .to = G },
    { .resistor = 1, .from = A, .to = B },
    { .resistor = 2, .from = B, .to = G },
} };

} // namespace circuit6

inline constexpr Circuit kCircuit6 {
    .nodeCount = circuit6::NodeCount,
    .components = circuit6::kComponents,
    .asked = circuit6::kAsked,
    .name = TextId::CircuitName6,
};
