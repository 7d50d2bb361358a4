#pragma once

#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"

#include <string>
#include <utility>
#include <vector>

// One exercise over a recording surface, fed with scripted draws.
struct ExerciseFixture
{
    // German, with the decimal separator given.
    explicit ExerciseFixture(std::vector<double> draws, std::string separator = ",",
        ExerciseMode mode = ExerciseMode::Demonstration)
        : ExerciseFixture(std::move(draws), Locale { Language::German, std::move(separator) }, mode)
    { }

    ExerciseFixture(std::vector<double> draws, Locale locale, ExerciseMode mode, int circuit = 1)
        : surface(locale.language)
        , source(std::move(draws))
        , exercise(surface, source, std::move(locale), mode, circuit)
    { }

    const std::string& caption(ControlName name, int index = kNoIndex) const
    {
        return surface.caption({ name, index });
    }

    // In the self-check mode: a click on the step button of a row, and for a step the right
    // replacement of its idle sources, checked, so that the row's answer fields are open.
    void openFields(int row)
    {
        exercise.Label1_Click(row);
        if (!exercise.replacementStep())
            return;
        for (int source = 0; source < kSourceCount; ++source) {
            if (source != row)
                exercise.Replace_Change(
                    source, source == 0 ? Replacement::Open : Replacement::Short);
        }
        exercise.Check_Click();
    }

    RecordingSurface surface;
    ScriptedSource source;
    Exercise exercise;
};
