#pragma once

#include "scene/circuitlayout.h"

#include <array>

// A ladder: Uq1 under R0, R1 down from A, R2 in the upper wire from A to B, R3 down from B, Uq2
// under R4. Every vertical resistor has its name and value right of it.
namespace circuit::layout4 {

using namespace layout;

inline constexpr int kTop = 6101;
inline constexpr int kLeft = 1500; // Uq1 and R0
inline constexpr int kA = 5300; // R1
inline constexpr int kB = 9300; // R3
inline constexpr int kRight = 13300; // Uq2 and R4
inline constexpr int kR2Left = 6716;

inline constexpr std::array kResistors {
    resistorLabelledRight(0, kLeft),
    resistorLabelledRight(1, kA),
    resistorInWire(2, kR2Left, kTop, kNarrowValueWidth),
    resistorLabelledRight(3, kB),
    resistorLabelledRight(4, kRight),
};

inline constexpr std::array kSources { verticalSource(1, kLeft, 1), verticalSource(2, kRight, 1) };

inline constexpr std::array<Wire, 9> kWires { {
    { 3, { { kLeft, 7736 }, { kLeft, kTop }, kResistors[2].shape.lead1[0] } },
    { 2, { { kA, kTop }, { kA, 7736 } } },
    { 3, { kResistors[2].shape.lead2[1], { kRight, kTop }, { kRight, 7736 } } },
    { 2, { { kB, kTop }, { kB, 7736 } } },
    { 2, { { kLeft, 9837 }, { kLeft, 10304 } } },
    { 2, { { kRight, 9837 }, { kRight, 10304 } } },
    { 4, { { kLeft, 12172 }, { kLeft, kBottomWire }, { kRight, kBottomWire }, { kRight, 12172 } } },
    { 2, { { kA, 9837 }, { kA, kBottomWire } } },
    { 2, { { kB, 9837 }, { kB, kBottomWire } } },
} };

inline constexpr std::array kTexts {
    wireArrowName(TextId::CircuitI1, 2000, 4337, kTop),
    wireArrowName(TextId::CircuitI2, 6200, 8537, kTop),
    wireArrowName(TextId::CircuitI3, 12800, 10463, kTop),
    sourceNumber(TextId::VoltageSourceNumber1, { kLeft, kSourceY }),
    sourceNumber(TextId::VoltageSourceNumber2, { kRight, kSourceY }),
};

} // namespace circuit::layout4

namespace circuit {

inline constexpr Layout kLayout4 {
    .resistors = layout4::kResistors,
    .sources = layout4::kSources,
    .wires = layout4::kWires,
    .currents
    = { layout::wireArrow(2000, 4337, layout4::kTop), layout::wireArrow(6200, 8537, layout4::kTop),
        layout::wireArrow(12800, 10463, layout4::kTop) },
    .texts = layout4::kTexts,
};

} // namespace circuit
