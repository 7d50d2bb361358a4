/*
 * Sets up an exercise without drawing one, and formats its numbers with the locale's decimal
 * separator.
 */
#include "logic/exercise.h"

#include "logic/numberformat.h"

#include <utility>

// Surface and source are held by reference, so both must outlive this object.
Exercise::Exercise(FormSurface& surface, UniformSource& source, Locale locale, ExerciseMode mode)
    : m_surface(surface)
    , m_source(source)
    , m_locale(std::move(locale))
    , m_mode(mode)
{ }

std::string Exercise::general(double value) const
{
    return FormatGeneral(value, m_locale.decimalSeparator);
}

std::string Exercise::fixed2(double value) const
{
    return FormatFixed2(value, m_locale.decimalSeparator);
}
