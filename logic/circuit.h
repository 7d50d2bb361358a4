#pragma once

#include "scene/exerciseshape.h"
#include "scene/texts.h"

#include <array>
#include <span>
#include <vector>

// A circuit as plain data: its nodes, its components and the three currents an exercise asks
// for. One solver (circuitsolver.h) turns any of them into steps, so a new circuit is a new
// table, not new formulas.

enum class ComponentKind { Resistor, CurrentSource, VoltageSource };

// The sources keep their numbers in every circuit, as the controls and the values name them.
inline constexpr int kCurrentSource = 0; // Iq
inline constexpr int kFirstVoltageSource = 1; // Uq1
inline constexpr int kSecondVoltageSource = 2; // Uq2

// Node 0 is always the lower wire G.
inline constexpr int kGround = 0;

// One component between two nodes. A resistor's two ends may stand either way round. A voltage
// source has its + terminal at from; a current source drives its current out of from, through
// itself, into to, where its arrow points.
struct Component
{
    ComponentKind kind;
    int index; // Ri for a resistor, the source's number for a source
    int from;
    int to;
};

// An asked current: the current through a resistor, counted positive from from to to.
struct AskedCurrent
{
    int resistor;
    int from;
    int to;
};

struct Circuit
{
    int nodeCount; // G included
    std::span<const Component> components;
    std::array<AskedCurrent, kCurrentCount> asked;
    // Its short name, which the circuit switch shows after the circuit's number.
    TextId name;
};

int resistorCount(const Circuit& circuit);
int sourceCount(const Circuit& circuit);
bool hasResistor(const Circuit& circuit, int resistor);
bool hasSource(const Circuit& circuit, int source);
// One step per source the circuit has, in source order: Iq, Uq1, Uq2 among those it has.
std::vector<int> stepSources(const Circuit& circuit);
