#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/randomsource.h"
#include "logic/valuespace.h"
#include "scene/texts.h"

void Exercise::NewExercise()
{
    ExerciseKey key;
    for (int& k : key.e6Positions)
        k = static_cast<int>(m_source.next() * kE6Count);
    for (int& e : key.sources)
        e = static_cast<std::uint8_t>(m_source.next() * kSourceValueCount + kLowestSourceValue);
    showExercise(key);
}

void Exercise::showExercise(const ExerciseKey& key)
{
    for (std::size_t i = 0; i < m_values.R.size(); ++i) {
        const double r = kE6Series[static_cast<std::size_t>(key.e6Positions[i])];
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

    m_finishedRows = 0;
    m_lastFeedback.clear();
    m_values.I1[kTotalRow] = 0.0;
    m_values.I2[kTotalRow] = 0.0;
    m_values.I3[kTotalRow] = 0.0F;
    for (std::size_t row = 0; row < m_values.I1.size(); ++row) {
        for (const ControlName column : kCurrentColumns)
            m_surface.SetCaption({ column, static_cast<int>(row) }, "");
    }
}
