#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/valuespace.h"
#include "scene/controlstate.h"

#include <algorithm>
#include <array>

void Exercise::StartExercise(const ExerciseKey& key)
{
    if (m_mode == ExerciseMode::Practice)
        leaveOpenRow();
    resetSteps();
    showExercise(key);
}

std::optional<ExerciseKey> Exercise::key() const
{
    // A code names an exercise on circuit 1 only.
    if (!isFirstCircuit())
        return std::nullopt;
    ExerciseKey key;
    for (std::size_t i = 0; i < key.e6Positions.size(); ++i) {
        const auto found = std::find(kE6Series.begin(), kE6Series.end(), m_values.R[i]);
        if (found == kE6Series.end())
            return std::nullopt;
        key.e6Positions[i] = static_cast<int>(found - kE6Series.begin());
    }
    for (std::size_t i = 0; i < key.sources.size(); ++i) {
        if (m_values.E[i] < kLowestSourceValue || m_values.E[i] > kHighestSourceValue)
            return std::nullopt;
        key.sources[i] = m_values.E[i];
    }
    return key;
}
