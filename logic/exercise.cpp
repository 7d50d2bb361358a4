#include "exercise.h"

#include "numberformat.h"

#include <utility>

Exercise::Exercise(
    FormSurface& surface, UniformSource& source, std::string decimalSeparator, ExerciseMode mode)
    : m_surface(surface)
    , m_source(source)
    , m_decimalSeparator(std::move(decimalSeparator))
    , m_mode(mode)
{ }

std::string Exercise::general(double value) const
{
    return FormatGeneral(value, m_decimalSeparator);
}

std::string Exercise::fixed2(double value) const
{
    return FormatFixed2(value, m_decimalSeparator);
}
