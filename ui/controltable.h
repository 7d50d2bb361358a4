/*
 * Lays out Form1 as one compile-time table whose rows hold a control's id, kind, geometry and, for
 * a label, its style. The builders panel, label and line fill the fields their kind uses and blank
 * the rest, so kind decides which of rect, line and style may be read. Row order carries meaning
 * too, as the stacking order, and controlSpec finds a row by id.
 */
#pragma once

#include "controlid.h"
#include "labelstyle.h"
#include "twips.h"

#include <array>

// Every control of Form1, from the top of the stacking order to the bottom: an earlier row is
// drawn over a later one. Geometry in twips as the layout gives it; the initial caption, enabled
// and visible state come from the logic's initial control states.

enum class ControlKind { Panel, Label, Line };

struct ControlSpec
{
    ControlId id;
    ControlKind kind;
    TwipsRect rect; // Panel and Label
    TwipsLine line; // Line
    // Null for the other kinds, so check kind before following it.
    const LabelStyle* style; // Label
};

// The styles are filled by position: a field added to or moved within LabelStyle shifts the values
// here, and neighbouring numbers or flags may still compile.
inline constexpr LabelStyle kWhitePatch { true, 0xFFFFFFFF, TextColour::Black, 825, false,
    TextAlignment::Left, false };
inline constexpr LabelStyle kInstruction { false, 0, TextColour::Red, 825, true,
    TextAlignment::Left, false };
inline constexpr LabelStyle kResultTotal { false, 0, TextColour::Black, 975, true,
    TextAlignment::Centre, false };
inline constexpr LabelStyle kResultStep { false, 0, TextColour::Black, 975, false,
    TextAlignment::Centre, false };
inline constexpr LabelStyle kResistance { false, 0, TextColour::Black, 825, false,
    TextAlignment::Left, false };
inline constexpr LabelStyle kButton { true, 0xFFC0FFC0, TextColour::WindowText, 975, true,
    TextAlignment::Centre, true };
inline constexpr LabelStyle kSourceValue { false, 0, TextColour::WindowText, 825, false,
    TextAlignment::Left, false };

namespace controltable {

using N = ControlName;
constexpr TwipsLine kNoLine {};
constexpr TwipsRect kNoRect {};

constexpr ControlSpec panel(ControlId id, TwipsRect r)
{
    return { id, ControlKind::Panel, r, kNoLine, nullptr };
}
// The row keeps the address of style, not a copy, so pass one of the namespace-level styles above;
// a temporary would be gone before the table is read.
constexpr ControlSpec label(ControlId id, TwipsRect r, const LabelStyle& style)
{
    return { id, ControlKind::Label, r, kNoLine, &style };
}
constexpr ControlSpec line(ControlId id, TwipsLine l)
{
    return { id, ControlKind::Line, kNoRect, l, nullptr };
}

} // namespace controltable

inline constexpr std::array<ControlSpec, kControlCount> kControlTable = [] {
    using namespace controltable;
    // Too many rows fail to compile, but too few leave blank ones at the end. Rectangles are left,
    // top, width, height; lines are two end points. Moving a row changes what covers what: Line1 1
    // at x 4500 crosses Label2 2, which spans 3600 to 5055, and stays visible only because it
    // comes first. The cle rows come last, so a shown Label2 patch covers its value: cle 0, from
    // 1200 to 1680, lies inside Label2 0, from 300 to 1740.
    return std::array<ControlSpec, kControlCount> { {
        panel({ N::Picture1 }, { 225, 45, 7935, 6495 }),
        label({ N::Label3 }, { 8100, 2025, 915, 600 }, kWhitePatch),
        label({ N::text1 }, { 5085, 720, 3915, 1215 }, kInstruction),
        label({ N::cli3, 3 }, { 8280, 3780, 615, 255 }, kResultTotal),
        label({ N::cli3, 2 }, { 8280, 3360, 615, 255 }, kResultStep),
        label({ N::cli3, 1 }, { 8280, 3000, 615, 255 }, kResultStep),
        label({ N::cli3, 0 }, { 8280, 2640, 615, 255 }, kResultStep),
        label({ N::cli2, 3 }, { 7260, 3780, 675, 255 }, kResultTotal),
        label({ N::cli2, 2 }, { 7260, 3360, 675, 255 }, kResultStep),
        label({ N::cli2, 1 }, { 7260, 3000, 675, 255 }, kResultStep),
        label({ N::cli2, 0 }, { 7260, 2640, 675, 255 }, kResultStep),
        label({ N::cli1, 3 }, { 6180, 3780, 675, 315 }, kResultTotal),
        label({ N::cli1, 2 }, { 6180, 3360, 675, 315 }, kResultStep),
        label({ N::cli1, 1 }, { 6180, 3000, 675, 315 }, kResultStep),
        label({ N::cli1, 0 }, { 6180, 2640, 675, 315 }, kResultStep),
        label({ N::clr, 4 }, { 3435, 3000, 960, 210 }, kResistance),
        label({ N::clr, 3 }, { 3090, 2340, 855, 210 }, kResistance),
        label({ N::clr, 2 }, { 1590, 2625, 795, 210 }, kResistance),
        label({ N::clr, 1 }, { 1170, 2340, 780, 210 }, kResistance),
        label({ N::clr, 0 }, { 825, 3075, 795, 210 }, kResistance),
        line({ N::Line1, 1 }, { 4500, 3360, 4500, 4980 }),
        line({ N::Line1, 0 }, { 2460, 3330, 2460, 4980 }),
        label({ N::Label2, 2 }, { 3600, 3420, 1455, 1515 }, kWhitePatch),
        label({ N::Label2, 1 }, { 1860, 3420, 1575, 1455 }, kWhitePatch),
        label({ N::Label2, 0 }, { 300, 3420, 1440, 1455 }, kWhitePatch),
        label({ N::Label1, 4 }, { 1935, 5985, 1455, 375 }, kButton),
        label({ N::Label1, 3 }, { 4095, 5535, 1215, 375 }, kButton),
        label({ N::Label1, 2 }, { 2835, 5535, 1215, 375 }, kButton),
        label({ N::Label1, 1 }, { 1575, 5535, 1215, 375 }, kButton),
        label({ N::Label1, 0 }, { 315, 5520, 1215, 375 }, kButton),
        label({ N::cle, 0 }, { 1200, 3900, 480, 195 }, kSourceValue),
        label({ N::cle, 1 }, { 2940, 3900, 420, 195 }, kSourceValue),
        label({ N::cle, 2 }, { 3660, 3900, 360, 195 }, kSourceValue),
    } };
}();

// The row of a control; id must name one.
const ControlSpec& controlSpec(ControlId id);
