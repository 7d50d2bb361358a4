#pragma once

#include "scene/circuitlayouts.h"
#include "scene/controltable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <variant>

// The result table and the step buttons of a circuit's window. The control table places three
// steps, one per source; a circuit with two sources has no third step, and its "Gesamt" row and
// button close up where the third step's would stand, so the window shows no gap.

namespace circuit {

// One step per source.
constexpr int stepCount(const Layout& layout)
{
    return static_cast<int>(layout.sources.size());
}

// The third step's controls: its button and its row of results.
constexpr bool isThirdStepControl(ControlId id)
{
    return id.index == 2
        && (id.name == ControlName::Label1 || id.name == ControlName::cli1
            || id.name == ControlName::cli2 || id.name == ControlName::cli3);
}

struct ClosedUpPlace
{
    ControlId id;
    TwipsRect place;
};

// Where the controls after the steps stand in a window of two steps: the "Gesamt" results in the
// third step's row, "Gesamt" in the third step's button place, and "Wiederholen" under the middle
// of the shorter row of buttons.
inline constexpr std::array<ClosedUpPlace, 5> kTwoStepPlaces { {
    { { ControlName::cli1, 3 }, { .left = 6180, .top = 3360, .width = 675, .height = 315 } },
    { { ControlName::cli2, 3 }, { .left = 7260, .top = 3360, .width = 675, .height = 255 } },
    { { ControlName::cli3, 3 }, { .left = 8280, .top = 3360, .width = 615, .height = 255 } },
    { { ControlName::Label1, 3 }, { .left = 2835, .top = 5535, .width = 1215, .height = 375 } },
    { { ControlName::Label1, 4 }, { .left = 1455, .top = 5985, .width = 1455, .height = 375 } },
} };

// The table's headings in a window of two steps: those of three steps without the third step's
// "3", and "Gesamt:" on its line.
inline constexpr std::array<Text, 7> kTwoStepHeadingTexts = [] {
    std::array<Text, 7> texts {};
    std::copy(kHeadingTexts.begin(), kHeadingTexts.begin() + 6, texts.begin());
    texts[6] = kHeadingTexts[7];
    texts[6].anchor = kHeadingTexts[6].anchor;
    return texts;
}();

constexpr std::span<const Text> headingTexts(const Layout& layout)
{
    return stepCount(layout) == 2 ? std::span<const Text>(kTwoStepHeadingTexts) : kHeadingTexts;
}

// Where a control stands in a circuit's window; nothing for one the circuit lacks: a component's
// labels, cover or line, or the third step's controls of a circuit with two sources.
constexpr std::optional<std::variant<TwipsRect, TwipsLine>> controlPlace(
    const Layout& layout, const ControlRow& row)
{
    if (isComponentControl(row.id.name))
        return componentPlace(layout, row.id);
    if (stepCount(layout) == 2) {
        if (isThirdStepControl(row.id))
            return std::nullopt;
        for (const ClosedUpPlace& moved : kTwoStepPlaces) {
            if (moved.id == row.id)
                return moved.place;
        }
    }
    return row.place;
}

} // namespace circuit
