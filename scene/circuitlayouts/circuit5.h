#pragma once

#include "scene/circuitlayout.h"

#include <array>

// Four branches on one upper wire K: Uq1 under R0, R1, Iq under R3, Uq2 under R2. The upper wire
// lies higher than circuit 1's, so that the currents' arrows fit beside the branches above the
// resistors' names and values.
namespace circuit::layout5 {

using namespace layout;

inline constexpr int kTop = 4101;
inline constexpr int kFirst = 1500; // Uq1 and R0
inline constexpr int kSecond = 5100; // R1
inline constexpr int kThird = 8700; // Iq and R3
inline constexpr int kFourth = 13700; // Uq2 and R2

inline constexpr std::array kResistors {
    resistorLabelledRight(0, kFirst),
    resistorLabelledRight(1, kSecond),
    resistorLabelledRight(2, kFourth),
    resistorLabelledRight(3, kThird),
};

inline constexpr std::array kSources { verticalSource(0, kThird, 1), verticalSource(1, kFirst, 1),
    verticalSource(2, kFourth, 1) };

inline constexpr std::array<Wire, 9> kWires { {
    { 4, { { kFirst, 7736 }, { kFirst, kTop }, { kFourth, kTop }, { kFourth, 7736 } } },
    { 2, { { kSecond, kTop }, { kSecond, 7736 } } },
    { 2, { { kThird, kTop }, { kThird, 7736 } } },
    { 2, { { kFirst, 9837 }, { kFirst, 10304 } } },
    { 2, { { kSecond, 9837 }, { kSecond, kBottomWire } } },
    { 2, { { kThird, 9837 }, { kThird, 10304 } } },
    { 2, { { kFourth, 9837 }, { kFourth, 10304 } } },
    { 4,
        { { kFirst, 12172 }, { kFirst, kBottomWire }, { kFourth, kBottomWire },
            { kFourth, 12172 } } },
    { 2, { { kThird, 12172 }, { kThird, kBottomWire } } },
} };

// Upwards beside each branch, into K.
inline constexpr int kArrowLow = 7400;
inline constexpr int kArrowHigh = 4800;

inline constexpr std::array kTexts {
    branchArrowName(TextId::CircuitI1, kFirst + 935, kArrowLow, kArrowHigh, 1),
    branchArrowName(TextId::CircuitI2, kFourth + 935, kArrowLow, kArrowHigh, 1),
    branchArrowName(TextId::CircuitI3, kSecond + 935, kArrowLow, kArrowHigh, 1),
    sourceNumber(TextId::VoltageSourceNumber1, { kFirst, kSourceY }),
    sourceNumber(TextId::VoltageSourceNumber2, { kFourth, kSourceY }),
};

} // namespace circuit::layout5

namespace circuit {

inline constexpr Layout kLayout5 {
    .resistors = layout5::kResistors,
    .sources = layout5::kSources,
    .wires = layout5::kWires,
    .currents
    = { layout::branchArrow(layout5::kFirst + 935, layout5::kArrowLow, layout5::kArrowHigh),
        layout::branchArrow(layout5::kFourth + 935, layout5::kArrowLow, layout5::kArrowHigh),
        layout::branchArrow(layout5::kSecond + 935, layout5::kArrowLow, layout5::kArrowHigh) },
    .texts = layout5::kTexts,
};

} // namespace circuit
