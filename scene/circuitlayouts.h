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
#include <optional>
#include <variant>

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

// Whether a control stands by one of the circuit's components: its value, its name, its cover
// or its short-circuit line. Those move with the drawing; every other control keeps its row's
// place in every circuit.
constexpr bool isComponentControl(ControlName name)
{
    switch (name) {
    case ControlName::clr:
    case ControlName::clrName:
    case ControlName::cle:
    case ControlName::cleName:
    case ControlName::Label2:
    case ControlName::Line1:
    case ControlName::Line2:
        return true;
    default:
        return false;
    }
}

// The place of a component's control in a circuit's drawing, nothing for a component the circuit
// lacks. Line1 lies over a voltage source, its index one less than the source's; Line2 over the
// current source.
constexpr std::optional<std::variant<TwipsRect, TwipsLine>> componentPlace(
    const Layout& layout, ControlId id)
{
    for (const PlacedResistor& r : layout.resistors) {
        if (r.index != id.index)
            continue;
        if (id.name == ControlName::clr)
            return r.value;
        if (id.name == ControlName::clrName)
            return r.name;
    }
    for (const PlacedSource& s : layout.sources) {
        if (id.name == ControlName::Line2 && s.number == kCurrentSourceNumber)
            return s.shortLine;
        if (id.name == ControlName::Line1 && s.number == id.index + 1)
            return s.shortLine;
        if (s.number != id.index)
            continue;
        if (id.name == ControlName::cle)
            return s.value;
        if (id.name == ControlName::cleName)
            return s.name;
        if (id.name == ControlName::Label2)
            return s.cover;
    }
    return std::nullopt;
}

} // namespace circuit
