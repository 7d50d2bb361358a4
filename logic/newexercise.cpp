/*
 * Draws a random exercise key and puts the exercise it stands for on the form. The key holds
 * positions and source values only; showExercise turns it into component values for the current
 * circuit, writes the captions, and clears progress, hints and results of the exercise before. The
 * values have to be set first, because the captions are read from them.
 */
#include "logic/exercise.h"
#include "logic/exerciserules.h"
#include "logic/formsurface.h"
#include "logic/numberformat.h"
#include "logic/randomsource.h"
#include "logic/valuespace.h"
#include "scene/texts.h"

#include <algorithm>

// One draw per component the circuit has: the resistors in index order, then the sources in step
// order. Circuit 1 has them all, so its draws are what they always were.
void Exercise::NewExercise()
{
    // The order and number of draws decide which exercise a given random sequence leads to, so an
    // extra draw for an absent component would change the ones after it.
    ExerciseKey key;
    for (std::size_t i = 0; i < key.e6Positions.size(); ++i) {
        // The cast cuts off the fraction: with six positions a draw of 0.5 gives 3. The position
        // stays inside the series as long as next() is at least 0 and below 1.
        if (hasResistor(circuit(), static_cast<int>(i)))
            key.e6Positions[i] = static_cast<int>(m_source.next() * kE6Count);
    }
    for (const int source : stepSources(circuit())) {
        key.sources[static_cast<std::size_t>(source)]
            = static_cast<std::uint8_t>(m_source.next() * kSourceValueCount + kLowestSourceValue);
    }
    showExercise(key);
}

// Fills in all components, whether or not a circuit has them. The positions index kE6Series
// without a check, so the key must hold valid ones.
void setKeyValues(const ExerciseKey& key, ExerciseValues& values)
{
    for (std::size_t i = 0; i < values.R.size(); ++i)
        values.R[i] = kE6Series[static_cast<std::size_t>(key.e6Positions[i])];
    for (std::size_t i = 0; i < values.E.size(); ++i)
        values.E[i] = static_cast<std::uint8_t>(key.sources[i]);
}

// The key's values come first and the absent components are set to 0 afterwards; the other way
// round the zeros would be overwritten.
void setCircuitValues(const Circuit& circuit, const ExerciseKey& key, ExerciseValues& values)
{
    setKeyValues(key, values);
    for (std::size_t i = 0; i < values.R.size(); ++i) {
        if (!hasResistor(circuit, static_cast<int>(i)))
            values.R[i] = 0.0;
    }
    for (std::size_t i = 0; i < values.E.size(); ++i) {
        if (!hasSource(circuit, static_cast<int>(i)))
            values.E[i] = 0;
    }
}

// Number and unit are joined as they are, so a space between them has to come from the unit's
// text.
std::string resistanceLabel(double kiloOhm, const Locale& locale)
{
    return FormatGeneral(kiloOhm, locale.decimalSeparator)
        + std::string(textFor(TextId::UnitKiloOhm, locale.language));
}

std::string sourceLabel(int source, int value, const Locale& locale)
{
    // E(0) is the current source.
    const TextId unit = source == 0 ? TextId::UnitMilliAmpere : TextId::UnitVolt;
    return FormatGeneral(value, locale.decimalSeparator)
        + std::string(textFor(unit, locale.language));
}

// A component the circuit lacks keeps the value 0 and gets no caption.
void Exercise::showExercise(const ExerciseKey& key)
{
    setCircuitValues(circuit(), key, m_values);
    for (std::size_t i = 0; i < m_values.R.size(); ++i) {
        if (hasResistor(circuit(), static_cast<int>(i)))
            m_surface.SetCaption({ ControlName::clr, static_cast<int>(i) },
                resistanceLabel(m_values.R[i], m_locale));
    }
    for (std::size_t i = 0; i < m_values.E.size(); ++i) {
        if (hasSource(circuit(), static_cast<int>(i)))
            m_surface.SetCaption({ ControlName::cle, static_cast<int>(i) },
                sourceLabel(static_cast<int>(i), m_values.E[i], m_locale));
    }

    m_finishedRows = 0;
    m_lastFeedback.clear();
    clearHints();
    // Reset separately, because clearHints leaves the count of hints taken as it is.
    m_hintsTaken = 0;
    m_values.I1[kTotalRow] = 0.0;
    m_values.I2[kTotalRow] = 0.0;
    m_values.I3[kTotalRow] = 0.0F;
    m_solvedRows = {};
    // A circuit with two sources has no third step row.
    const std::size_t steps = stepSources(circuit()).size();
    // With two sources the rows 0, 1 and the total are emptied and row 2 is passed over, as it has
    // no captions to write to.
    for (std::size_t row = 0; row < m_values.I1.size(); ++row) {
        if (row >= steps && row != kTotalRow)
            continue;
        for (const ControlName column : kCurrentColumns)
            m_surface.SetCaption({ column, static_cast<int>(row) }, "");
    }
    // Comes last, when values, captions and progress all belong to the new exercise.
    recordExercise();
}
