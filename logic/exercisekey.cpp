/*
 * Starts an exercise from a key and, the other way round, rebuilds the key from the values now
 * held, if each fits.
 */
#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/valuespace.h"
#include "scene/controlstate.h"

#include <algorithm>
#include <array>
#include <cassert>

void Exercise::StartExercise(const ExerciseKey& key)
{
    // Precondition: the key belongs to the circuit already set.
    assert(key.circuit == m_circuitNumber);
    if (m_mode == ExerciseMode::Practice)
        leaveOpenRow();
    resetSteps();
    showExercise(key);
}

// A component the circuit lacks keeps 0 in the key, as its value does.
std::optional<ExerciseKey> Exercise::key() const
{
    ExerciseKey key;
    key.circuit = m_circuitNumber;
    for (int i = 0; i < resistorCount(circuit()); ++i) {
        const double r = m_values.R[static_cast<std::size_t>(i)];
        // Compares doubles exactly, so a resistance even slightly off its series entry yields no
        // key.
        const auto found = std::find(kE6Series.begin(), kE6Series.end(), r);
        if (found == kE6Series.end())
            return std::nullopt;
        key.e6Positions[static_cast<std::size_t>(i)] = static_cast<int>(found - kE6Series.begin());
    }
    for (const int source : stepSources(circuit())) {
        const int e = m_values.E[static_cast<std::size_t>(source)];
        // exerciseNumber subtracts the lowest value and casts to unsigned, where a smaller one
        // would wrap around.
        if (e < kLowestSourceValue || e > kHighestSourceValue)
            return std::nullopt;
        key.sources[static_cast<std::size_t>(source)] = e;
    }
    return key;
}
