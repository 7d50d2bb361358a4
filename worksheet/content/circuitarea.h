#pragma once

#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "scene/texts.h"
#include "scene/twips.h"

#include <array>
#include <string_view>

// The part of Form1's client area, in twips, that holds the circuit and its value labels; the
// result table's headings to the right of it are left out. Paper and quiz pictures show this.
inline constexpr TwipsRect kCircuitArea { .left = 300, .top = 1400, .width = 4600, .height = 3900 };

// The drawing's logical units in twips, scaled separately in x and y as on Form1.
inline constexpr double kTwipsPerUnitX = kClientWidthTwips / circuit::kWidth;
inline constexpr double kTwipsPerUnitY = kClientHeightTwips / circuit::kHeight;

// The components' names beside their values, which the window shows in the self-check mode only:
// the pictures show them always, each where its label is and with the label's caption.
inline constexpr std::array<ControlName, 2> kNameGroups { ControlName::clrName,
    ControlName::cleName };

inline std::string_view nameCaption(ControlId id, Language language)
{
    const ControlRow& row = controlRow(id);
    return row.initial.caption ? textFor(*row.initial.caption, language) : std::string_view();
}
