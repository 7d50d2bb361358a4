#pragma once

#include "logic/circuitsolver.h"
#include "logic/diagnosis.h"

#include <array>
#include <optional>
#include <vector>

struct ExerciseValues;

// The values an answer field of a circuit other than the first is compared with: the solver's
// right value, the current divider with its resistances swapped where the worked solution forms
// one, and the solver's value for each wrong replacement of idle sources. The first circuit keeps
// its own formulas (referencesForRow).
std::array<FieldReferences, kCurrentCount> circuitReferencesForRow(int circuitNumber, int row,
    const ExerciseValues& values, const std::array<AskedCurrents, kStepCount>& rows);

// The values of a row of any circuit: circuit 1's by its own formulas, the others' as above from
// their rows at full precision.
std::array<FieldReferences, kCurrentCount> fieldReferencesForRow(int circuitNumber, int row,
    const ExerciseValues& values, const std::array<AskedCurrents, kStepCount>& rows);

// The branches, by their currents (0..2), between which a step's worked solution divides the
// total that field's divider shares out, the field's own among them: where the divider's
// resistances are swapped, these branches swap their shares. Empty where the field has no
// divider. Step by its acting source; circuit 1 too.
std::vector<int> dividerBranches(int circuitNumber, int acting, int field);

// Where the other branch of that divider has no arrow of its own, its resistor: circuit 4's
// ladder divides a current between the next rung's current and R1 or R3 to ground.
std::optional<int> dividerOtherResistor(int circuitNumber, int acting, int field);

// The resistor that a wrong replacement of these sources counts in although an ideal source
// leaves it without effect: R2 beside the current source in circuit 3, R3 in circuit 5, R0
// across the voltage source in circuit 6.
std::optional<int> countedInResistor(int circuitNumber, const std::vector<int>& wrongSources);
