#pragma once

#include "scene/circuitlayouts/circuit1.h"

#include <array>

// A T network: Uq1 under R0 on the left, R1 in the middle, Uq2 under R2 on the right, all on the
// places circuit 1 gives its outer branches and its middle resistor.
namespace circuit::layout2 {

using namespace layout;

inline constexpr std::array kResistors {
    PlacedResistor { 0, verticalResistor(2395), layout1::row(ControlName::clr, 0).rect(),
        layout1::row(ControlName::clrName, 0).rect() },
    PlacedResistor { 1, verticalResistor(8470), layout1::row(ControlName::clr, 2).rect(),
        layout1::row(ControlName::clrName, 2).rect() },
    PlacedResistor { 2, verticalResistor(15480), layout1::row(ControlName::clr, 4).rect(),
        layout1::row(ControlName::clrName, 4).rect() },
};

inline constexpr std::array kSources { verticalSource(1, 2395, 1), layout1::source(2) };

inline constexpr std::array<Wire, 6> kWires { {
    { 4, { { 2395, 7736 }, { 2395, 6101 }, { 15480, 6101 }, { 15480, 7736 } } },
    { 2, { { 8470, 6101 }, { 8470, 7736 } } },
    { 2, { { 2395, 9837 }, { 2395, 10304 } } },
    { 2, { { 15480, 9837 }, { 15480, 10304 } } },
    { 4, { { 2395, 12172 }, { 2395, kBottomWire }, { 15480, kBottomWire }, { 15480, 12172 } } },
    { 2, { { 8470, 9837 }, { 8470, kBottomWire } } },
} };

inline constexpr std::array kTexts { circuit::kTexts[0], circuit::kTexts[1], circuit::kTexts[2],
    sourceNumber(TextId::VoltageSourceNumber1, { 2395, kSourceY }), circuit::kTexts[12] };

} // namespace circuit::layout2

namespace circuit {

inline constexpr Layout kLayout2 {
    .resistors = layout2::kResistors,
    .sources = layout2::kSources,
    .wires = layout2::kWires,
    .currents = { kArrows[0], kArrows[1], kArrows[2] },
    .texts = layout2::kTexts,
};

} // namespace circuit
