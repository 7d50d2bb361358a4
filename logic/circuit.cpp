/*
 * Answers what a circuit contains by scanning its component table on every call, where whatever is
 * not a resistor counts as a source.
 */
#include "logic/circuit.h"

#include <algorithm>

namespace {

int countOf(const Circuit& circuit, bool sources)
{
    return static_cast<int>(std::ranges::count_if(circuit.components,
        [sources](const auto& c) { return (c.kind != ComponentKind::Resistor) == sources; }));
}

} // namespace

int resistorCount(const Circuit& circuit)
{
    return countOf(circuit, false);
}

int sourceCount(const Circuit& circuit)
{
    return countOf(circuit, true);
}

bool hasResistor(const Circuit& circuit, int resistor)
{
    return std::ranges::any_of(circuit.components, [resistor](const Component& c) {
        return c.kind == ComponentKind::Resistor && c.index == resistor;
    });
}

bool hasSource(const Circuit& circuit, int source)
{
    // Resistors and sources are numbered separately, so the index alone is ambiguous: circuit 3
    // has both a resistor 0 and a source 0.
    return std::ranges::any_of(circuit.components, [source](const Component& c) {
        return c.kind != ComponentKind::Resistor && c.index == source;
    });
}

std::vector<int> stepSources(const Circuit& circuit)
{
    std::vector<int> steps;
    // Walking the source numbers, not the table, fixes the order: circuit 3 lists source 1 first,
    // yet gives { 0, 1 }. Callers index this by row.
    for (int source = 0; source < kSourceCount; ++source) {
        if (hasSource(circuit, source))
            steps.push_back(source);
    }
    return steps;
}
