#include "logic/exercise.h"

#include <utility>

Exercise::Exercise(FormSurface& surface, UniformSource& source, Locale locale, ExerciseMode mode)
    : m_surface(surface)
    , m_source(source)
    , m_locale(std::move(locale))
    , m_mode(mode)
{ }
