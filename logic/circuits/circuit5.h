/*
 * Describes one circuit as constant data: the branches between its nodes and the three currents
 * asked, bundled into the Circuit that solveCircuit walks.
 */
#pragma once

#include "logic/circuit.h"

#include <array>

// Three sources on one node K, the current source behind R3.
namespace circuit5 {

enum Node : int { G = kGround, a, K, d, c, NodeCount };

// A voltage source has its + terminal at from; the current source drives its current out of from
// into to. Only that source and R3 meet at d, so while the source acts or is open, R3 has no
// influence on I1, I2 or I3.
inline constexpr std::array kComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = a, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = a, .to = K },
    Component { .kind = ComponentKind::Resistor, .index = 1, .from = G, .to = K },
    Component { .kind = ComponentKind::CurrentSource, .index = 0, .from = G, .to = d },
    Component { .kind = ComponentKind::Resistor, .index = 3, .from = d, .to = K },
    Component { .kind = ComponentKind::VoltageSource, .index = 2, .from = c, .to = G },
    Component { .kind = ComponentKind::Resistor, .index = 2, .from = c, .to = K },
};

// I1, I2 and I3.
inline constexpr std::array<AskedCurrent, kCurrentCount> kAsked { {
    { .resistor = 0, .from = a, .to = K },
    { .resistor = 2, .from = c, .to = K },
    { .resistor = 1, .from = G, .to = K },
} };

} // namespace circuit5

inline constexpr Circuit kCircuit5 {
    .nodeCount = circuit5::NodeCount,
    .components = circuit5::kComponents,
    .asked = circuit5::kAsked,
    .name = TextId::CircuitName5,
};
