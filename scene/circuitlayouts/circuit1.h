/*
 * Builds circuit 1's layout at compile time by joining, index by index, the fixed shapes with the
 * rectangles and lines looked up in the control table. The lookups also serve other circuits that
 * reuse these places.
 */
#pragma once

#include "scene/circuitlayout.h"
#include "scene/controltable.h"

#include <array>

// Circuit 1 as it has always been drawn: the shapes of circuitshapes.h and the places of the
// control table.
namespace circuit::layout1 {

constexpr const ControlRow& row(ControlName name, int index = kNoIndex)
{
    for (const ControlRow& row : kControlTable) {
        if (row.id == ControlId { name, index })
            return row;
    }
    // An id without a row gets the first row, a panel: rect() still succeeds on it, but line()
    // would not.
    return kControlTable.front();
}

constexpr PlacedResistor resistor(int index)
{
    // kResistors here is still circuit::kResistors, because this namespace's own array is declared
    // further down; the order matters.
    return { index, kResistors[static_cast<std::size_t>(index)],
        row(ControlName::clr, index).rect(), row(ControlName::clrName, index).rect() };
}

// Line1 lies over the voltage sources, its index one less than theirs.
constexpr const TwipsLine& shortLine(int source)
{
    return source == 0 ? row(ControlName::Line2).line()
                       : row(ControlName::Line1, source - 1).line();
}

constexpr PlacedSource source(int number)
{
    const Source& shape = kSources[static_cast<std::size_t>(number)];
    // With centre y 11238 the terminals fall at 10304 and 12172, exactly where the wires end.
    const Point top { shape.centre.x, shape.centre.y - 934 };
    const Point bottom { shape.centre.x, shape.centre.y + 934 };
    // The terminals follow the arrow's direction: upwards for source 0, downwards for the others.
    return { number, shape, { number == 0 ? bottom : top, number == 0 ? top : bottom },
        kArrows[static_cast<std::size_t>(3 + number)], row(ControlName::cle, number).rect(),
        row(ControlName::cleName, number).rect(), row(ControlName::Label2, number).rect(),
        shortLine(number) };
}

inline constexpr std::array kResistors { resistor(0), resistor(1), resistor(2), resistor(3),
    resistor(4) };
inline constexpr std::array kSources { source(0), source(1), source(2) };
// The qualifier is needed because the new kTexts already hides the outer one inside its own
// initializer.
inline constexpr std::array kTexts { circuit::kTexts[0], circuit::kTexts[1], circuit::kTexts[2],
    circuit::kTexts[11], circuit::kTexts[12] };

} // namespace circuit::layout1

namespace circuit {

inline constexpr Layout kLayout1 {
    .resistors = layout1::kResistors,
    .sources = layout1::kSources,
    .wires = kWires,
    .currents = { kArrows[0], kArrows[1], kArrows[2] },
    .texts = layout1::kTexts,
};

} // namespace circuit
