#pragma once

#include "logic/diagnosis.h"
#include "scene/drawingmark.h"
#include "scene/language.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What a check's verdicts on a row's three fields point at in the drawing: a sign mistake that
// current's arrow, a divider turned round the branches it divides between (the field's own the
// asked one), a wrong replacement the sources replaced so and the resistor it counts in although
// the ideal source leaves it without effect. Each part once, in the order arrows, resistors,
// sources, each by its number. acting: the step's acting source, none in the total's row.
std::vector<DrawingMark> drawingMarks(int circuitNumber, std::optional<int> acting,
    const std::array<Diagnosis, kCurrentCount>& fields);

// The sentence a screen reader hears after the feedback, naming what is marked; empty for no mark.
std::string drawingMarksSentence(const std::vector<DrawingMark>& marks, Language language);
