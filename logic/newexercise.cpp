#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/randomsource.h"
#include "scene/texts.h"

#include <cmath>

namespace {

// Rounds to one decimal the way the E6 corrections below expect: the results are exactly the
// doubles nearest to 1.0, 1.5, 2.2, 3.2, 4.6 and 6.8.
double roundToTenths(double value)
{
    return std::round(value * 10.0) / 10.0;
}

} // namespace

void Exercise::NewExercise()
{
    ExerciseKey key;
    for (int& k : key.e6Positions)
        k = static_cast<int>(m_source.next() * 6.0);
    for (int& e : key.sources)
        e = static_cast<std::uint8_t>(m_source.next() * 24.0 + 1.0);
    showExercise(key);
}

void Exercise::showExercise(const ExerciseKey& key)
{
    const double e6Base = std::pow(10.0, 1.0 / 6.0);

    for (std::size_t i = 0; i < m_values.R.size(); ++i) {
        double r = roundToTenths(std::pow(e6Base, key.e6Positions[i]));
        // The rounded powers of 10^(1/6) are not quite the E6 series.
        if (r == 4.6)
            r = 4.7;
        if (r == 3.2)
            r = 3.3;
        m_values.R[i] = r;
        m_surface.SetCaption({ ControlName::clr, static_cast<int>(i) },
            general(r) + std::string(textFor(TextId::UnitKiloOhm, m_locale.language)));
    }

    for (std::size_t i = 0; i < m_values.E.size(); ++i) {
        const auto e = static_cast<std::uint8_t>(key.sources[i]);
        m_values.E[i] = e;
        // E(0) is the current source.
        const TextId unit = i == 0 ? TextId::UnitMilliAmpere : TextId::UnitVolt;
        m_surface.SetCaption({ ControlName::cle, static_cast<int>(i) },
            general(e) + std::string(textFor(unit, m_locale.language)));
    }

    m_values.I1[kTotalRow] = 0.0;
    m_values.I2[kTotalRow] = 0.0;
    m_values.I3[kTotalRow] = 0.0F;
    for (std::size_t row = 0; row < m_values.I1.size(); ++row) {
        const int index = static_cast<int>(row);
        m_surface.SetCaption({ ControlName::cli1, index }, "");
        m_surface.SetCaption({ ControlName::cli2, index }, "");
        m_surface.SetCaption({ ControlName::cli3, index }, "");
    }
}
