#pragma once

#include "scene/circuitlayouts/circuit2.h"

#include <array>

// As circuit 2, with the current source in the right branch, its arrow and value left of it.
namespace circuit::layout3 {

using namespace layout;

inline constexpr std::array kSources { verticalSource(0, 15480, -1), layout2::kSources[0] };

inline constexpr std::array kTexts { circuit::kTexts[0], circuit::kTexts[1], circuit::kTexts[2],
    layout2::kTexts[3] };

} // namespace circuit::layout3

namespace circuit {

inline constexpr Layout kLayout3 {
    .resistors = layout2::kResistors,
    .sources = layout3::kSources,
    .wires = layout2::kWires,
    .currents = { kArrows[0], kArrows[1], kArrows[2] },
    .texts = layout3::kTexts,
};

} // namespace circuit
