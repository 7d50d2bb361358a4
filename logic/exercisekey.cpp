#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "scene/controlstate.h"

#include <algorithm>
#include <array>

namespace {

// The resistances NewExercise gives, by E6 position.
constexpr std::array<double, 6> kE6 { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };

} // namespace

void Exercise::StartExercise(const ExerciseKey& key)
{
    if (m_mode == ExerciseMode::Practice)
        leaveOpenRow();
    resetSteps();
    showExercise(key);
}

std::optional<ExerciseKey> Exercise::key() const
{
    ExerciseKey key;
    for (std::size_t i = 0; i < key.e6Positions.size(); ++i) {
        const auto found = std::find(kE6.begin(), kE6.end(), m_values.R[i]);
        if (found == kE6.end())
            return std::nullopt;
        key.e6Positions[i] = static_cast<int>(found - kE6.begin());
    }
    for (std::size_t i = 0; i < key.sources.size(); ++i) {
        if (m_values.E[i] < 1 || m_values.E[i] > 24)
            return std::nullopt;
        key.sources[i] = m_values.E[i];
    }
    return key;
}
