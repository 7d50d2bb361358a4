#pragma once

#include "scene/circuitlayout.h"

#include <array>

// Uq1 alone on the left, R0 down from A, R1 in the upper wire from A to B, R2 down from B, Iq on
// the right. The upper wire lies as high as circuit 5's, for the arrows beside R0 and R2.
namespace circuit::layout6 {

using namespace layout;

inline constexpr int kTop = 4101;
inline constexpr int kFirst = 1500; // Uq1
inline constexpr int kA = 5100; // R0
inline constexpr int kB = 8900; // R2
inline constexpr int kLast = 12300; // Iq
inline constexpr int kR1Left = 6416;

inline constexpr std::array kResistors {
    resistorLabelledRight(0, kA),
    resistorInWire(1, kR1Left, kTop, kNarrowValueWidth),
    resistorLabelledRight(2, kB),
};

inline constexpr std::array kSources { verticalSource(0, kLast, 1), verticalSource(1, kFirst, 1) };

inline constexpr std::array<Wire, 7> kWires { {
    { 3, { { kFirst, 10304 }, { kFirst, kTop }, kResistors[1].shape.lead1[0] } },
    { 3, { kResistors[1].shape.lead2[1], { kLast, kTop }, { kLast, 10304 } } },
    { 2, { { kA, kTop }, { kA, 7736 } } },
    { 2, { { kB, kTop }, { kB, 7736 } } },
    { 2, { { kA, 9837 }, { kA, kBottomWire } } },
    { 2, { { kB, 9837 }, { kB, kBottomWire } } },
    { 4, { { kFirst, 12172 }, { kFirst, kBottomWire }, { kLast, kBottomWire }, { kLast, 12172 } } },
} };

// Downwards beside R0 (left of it, clear of R1's labels) and R2; I2 above R1.
inline constexpr int kArrowHigh = 4800;
inline constexpr int kArrowLow = 7400;
inline constexpr int kI2From = 6000;
inline constexpr int kI2To = 8337;

inline constexpr std::array kTexts {
    branchArrowName(TextId::CircuitI1, kA - 935, kArrowHigh, kArrowLow, -1),
    wireArrowName(TextId::CircuitI2, kI2From, kI2To, kTop),
    branchArrowName(TextId::CircuitI3, kB + 935, kArrowHigh, kArrowLow, 1),
    sourceNumber(TextId::VoltageSourceNumber1, { kFirst, kSourceY }),
};

} // namespace circuit::layout6

namespace circuit {

inline constexpr Layout kLayout6 {
    .resistors = layout6::kResistors,
    .sources = layout6::kSources,
    .wires = layout6::kWires,
    .currents = { layout::branchArrow(layout6::kA - 935, layout6::kArrowHigh, layout6::kArrowLow),
        layout::wireArrow(layout6::kI2From, layout6::kI2To, layout6::kTop),
        layout::branchArrow(layout6::kB + 935, layout6::kArrowHigh, layout6::kArrowLow) },
    .texts = layout6::kTexts,
};

} // namespace circuit
