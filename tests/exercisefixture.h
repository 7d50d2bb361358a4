#pragma once

#include "exercise.h"
#include "randomsource.h"
#include "recordingsurface.h"

#include <string>
#include <utility>
#include <vector>

// One exercise over a recording surface, fed with scripted draws.
struct ExerciseFixture
{
    explicit ExerciseFixture(std::vector<double> draws, std::string separator = ",",
        ExerciseMode mode = ExerciseMode::Demonstration)
        : source(std::move(draws))
        , exercise(surface, source, std::move(separator), mode)
    { }

    const std::string& caption(ControlName name, int index = kNoIndex) const
    {
        return surface.caption({ name, index });
    }

    RecordingSurface surface;
    ScriptedSource source;
    Exercise exercise;
};
