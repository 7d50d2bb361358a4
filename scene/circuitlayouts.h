#pragma once

#include "scene/circuitlayout.h"
#include "scene/circuitlayouts/circuit1.h"
#include "scene/circuitlayouts/circuit2.h"
#include "scene/circuitlayouts/circuit3.h"
#include "scene/circuitlayouts/circuit4.h"
#include "scene/circuitlayouts/circuit5.h"
#include "scene/circuitlayouts/circuit6.h"
#include "scene/circuitlayouts/circuit7.h"

#include <array>

namespace circuit {

// The drawing of every circuit; circuit N stands at N - 1, as in the logic's list.
inline constexpr std::array kLayouts { kLayout1, kLayout2, kLayout3, kLayout4, kLayout5, kLayout6,
    kLayout7 };

// The drawing of a circuit by its number; any number outside the list draws circuit 1.
constexpr const Layout& layoutOf(int circuitNumber)
{
    return circuitNumber >= 1 && circuitNumber <= static_cast<int>(kLayouts.size())
        ? kLayouts[static_cast<std::size_t>(circuitNumber - 1)]
        : kLayouts[0];
}

} // namespace circuit
