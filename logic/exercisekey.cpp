#include "controlstate.h"
#include "exercise.h"
#include "formsurface.h"

#include <algorithm>
#include <array>

namespace {

// The resistances NewExercise gives, by E6 position.
constexpr std::array<double, 6> kE6 { 1.0, 1.5, 2.2, 3.3, 4.7, 6.8 };

} // namespace

void Exercise::StartExercise(const ExerciseKey& key)
{
    // Whichever step is due, its button goes out as "Wiederholen" would; "Schritt 1" comes on.
    for (int button = 1; button < kStepButtonCount; ++button)
        m_surface.SetEnabled({ ControlName::Label1, button }, false);
    m_surface.SetCaption({ ControlName::text1 }, "");
    for (int cover = 0; cover < 3; ++cover)
        m_surface.SetVisible({ ControlName::Label2, cover }, false);
    m_surface.SetEnabled({ ControlName::Label1, 0 }, true);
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
