#include "exercise.h"
#include "formsurface.h"
#include "randomsource.h"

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

    for (int i = 0; i < 5; ++i) {
        double r = roundToTenths(std::pow(e6Base, key.e6Positions[static_cast<std::size_t>(i)]));
        // The rounded powers of 10^(1/6) are not quite the E6 series.
        if (r == 4.6)
            r = 4.7;
        if (r == 3.2)
            r = 3.3;
        m_values.R[i] = r;
        m_surface.SetCaption({ ControlName::clr, i }, general(r) + " kOhm");
    }

    for (int i = 0; i < 3; ++i) {
        const auto e = static_cast<std::uint8_t>(key.sources[static_cast<std::size_t>(i)]);
        m_values.E[i] = e;
        m_surface.SetCaption({ ControlName::cle, i }, general(e) + (i == 0 ? " mA" : " V"));
    }

    m_values.I1[3] = 0.0;
    m_values.I2[3] = 0.0;
    m_values.I3[3] = 0.0F;
    for (int i = 0; i < 4; ++i) {
        m_surface.SetCaption({ ControlName::cli1, i }, "");
        m_surface.SetCaption({ ControlName::cli2, i }, "");
        m_surface.SetCaption({ ControlName::cli3, i }, "");
    }
}
