#pragma once

#include "logic/solution.h"
#include "scene/controlid.h"
#include "scene/twips.h"

#include <string>
#include <vector>

// The labels of a circuit's picture, as its window places them in the circuit's drawing
// (scene/circuitlayouts.h): every value, then every name, each of a component the circuit has.
// The label's style is that of its control's row.
struct PictureLabel
{
    ControlId id;
    TwipsRect place;
    std::string caption;
};

std::vector<PictureLabel> pictureLabels(const ExerciseSolution& exercise, Language language);
