/*
 * Sets up an exercise and looks up its circuit; the surface and source are held by reference and
 * must outlive it.
 */
#include "logic/exercise.h"

#include "logic/circuits.h"

#include <cassert>
#include <utility>

Exercise::Exercise(FormSurface& surface, UniformSource& source, Locale locale, ExerciseMode mode,
    int circuitNumber)
    : m_surface(surface)
    , m_source(source)
    , m_locale(std::move(locale))
    , m_mode(mode)
    , m_circuitNumber(circuitNumber)
{
    assert(circuitNumber >= 1 && circuitNumber <= static_cast<int>(kCircuits.size()));
}

const Circuit& Exercise::circuit() const
{
    // Numbers start at 1, so circuit 1 is kCircuits[0].
    return kCircuits[static_cast<std::size_t>(m_circuitNumber - 1)];
}
