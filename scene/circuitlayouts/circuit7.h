#pragma once

#include "scene/circuitlayout.h"

#include <array>

// Iq on the left, R0 down from A, R2 down from B, and in the upper wire from A to B first Uq1,
// lying, its + terminal towards B, then R1. The upper wire lies as high as circuit 5's.
namespace circuit::layout7 {

using namespace layout;

inline constexpr int kTop = 4101;
inline constexpr int kFirst = 1500; // Iq
inline constexpr int kA = 5300; // R0
inline constexpr int kB = 12500; // R2
inline constexpr int kUq1 = 7200; // the centre of Uq1 in the upper wire
inline constexpr int kR1Left = 9800;

inline constexpr std::array kResistors {
    resistorLabelledRight(0, kA),
    resistorInWire(1, kR1Left, kTop, kNarrowValueWidth),
    resistorLabelledRight(2, kB),
};

// Its arrow below it from + to -, its name and value below the arrow, its number above it.
constexpr PlacedSource lyingSource()
{
    const int arrowY = kTop + 1402;
    const int labelLeft = kUq1 - 723;
    const int lineRow = layoutPixel({ kUq1, kTop }).y * kTwipsPerPixel;
    return { 1, { { kUq1, kTop }, { { kUq1 - 935, kTop }, { kUq1 + 934, kTop } } },
        { { kUq1 + 935, kTop }, { kUq1 - 935, kTop } },
        { { kUq1 + 935, arrowY }, { kUq1 - 1402, arrowY }, { kUq1 - 702, arrowY - 140 },
            { kUq1 - 702, arrowY + 140 } },
        labelAt(labelLeft, 6363, kVoltageValueWidth, kSourceLabelHeight),
        labelAt(labelLeft, 5800, kVoltageValueWidth, kSourceLabelHeight),
        { .left = twipsX(kUq1 - 1550),
            .top = twipsY(1500),
            .width = twipsX(kUq1 + 1300) - twipsX(kUq1 - 1550),
            .height = twipsY(7100) - twipsY(1500) },
        { twipsX(kUq1 - 1700), lineRow, twipsX(kUq1 + 1500), lineRow } };
}

inline constexpr std::array kSources { verticalSource(0, kFirst, 1), lyingSource() };

inline constexpr std::array<Wire, 7> kWires { {
    { 3, { { kFirst, 10304 }, { kFirst, kTop }, { kUq1 - 935, kTop } } },
    { 2, { { kA, kTop }, { kA, 7736 } } },
    { 2, { { kUq1 + 935, kTop }, kResistors[1].shape.lead1[0] } },
    { 3, { kResistors[1].shape.lead2[1], { kB, kTop }, { kB, 7736 } } },
    { 2, { { kA, 9837 }, { kA, kBottomWire } } },
    { 2, { { kB, 9837 }, { kB, kBottomWire } } },
    { 3, { { kFirst, 12172 }, { kFirst, kBottomWire }, { kB, kBottomWire } } },
} };

// Downwards beside R0 (left of it, clear of Uq1) and R2; I2 above R1.
inline constexpr int kArrowHigh = 4800;
inline constexpr int kArrowLow = 7400;
inline constexpr int kI2From = 9100;
inline constexpr int kI2To = 11437;

inline constexpr std::array kTexts {
    branchArrowName(TextId::CircuitI1, kA - 935, kArrowHigh, kArrowLow, -1),
    wireArrowName(TextId::CircuitI2, kI2From, kI2To, kTop),
    branchArrowName(TextId::CircuitI3, kB + 935, kArrowHigh, kArrowLow, 1),
    Text { .text = TextId::VoltageSourceNumber1,
        .anchor = { kUq1 - 233, kTop - 984 },
        .cellHeight = 1494,
        .averageWidth = 467,
        .bold = true,
        .colour = kBlue },
};

} // namespace circuit::layout7

namespace circuit {

inline constexpr Layout kLayout7 {
    .resistors = layout7::kResistors,
    .sources = layout7::kSources,
    .wires = layout7::kWires,
    .currents = { layout::branchArrow(layout7::kA - 935, layout7::kArrowHigh, layout7::kArrowLow),
        layout::wireArrow(layout7::kI2From, layout7::kI2To, layout7::kTop),
        layout::branchArrow(layout7::kB + 935, layout7::kArrowHigh, layout7::kArrowLow) },
    .texts = layout7::kTexts,
};

} // namespace circuit
