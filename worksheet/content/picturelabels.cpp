/*
 * Pairs each component of the circuit's layout with its caption: values come from the solved
 * exercise, names from the controls' own captions in the language asked for. The component's index
 * or number selects both the control and the exercise's entry, so the layout and the exercise must
 * number components alike.
 */
#include "worksheet/content/picturelabels.h"

#include "scene/circuitlayouts.h"
#include "worksheet/content/circuitarea.h"

std::vector<PictureLabel> pictureLabels(const ExerciseSolution& exercise, Language language)
{
    const circuit::Layout& layout = circuit::layoutOf(exercise.key.circuit);
    std::vector<PictureLabel> labels;
    for (const circuit::PlacedResistor& r : layout.resistors)
        labels.push_back({ { ControlName::clr, r.index }, r.value,
            exercise.resistances[static_cast<std::size_t>(r.index)] });
    for (const circuit::PlacedSource& s : layout.sources)
        labels.push_back({ { ControlName::cle, s.number }, s.value,
            exercise.sources[static_cast<std::size_t>(s.number)] });
    // A control without a caption still gets a label, with empty text.
    const auto name = [&](ControlId id, const TwipsRect& place) {
        labels.push_back({ id, place, std::string(nameCaption(id, language)) });
    };
    for (const circuit::PlacedResistor& r : layout.resistors)
        name({ ControlName::clrName, r.index }, r.name);
    for (const circuit::PlacedSource& s : layout.sources)
        name({ ControlName::cleName, s.number }, s.name);
    return labels;
}
