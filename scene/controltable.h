#pragma once

#include "colour.h"
#include "controlid.h"
#include "twips.h"

#include <array>
#include <optional>
#include <variant>

// Every control of Form1, from the top of the stacking order to the bottom: an earlier row is
// drawn over a later one. Geometry in twips; the initial caption, enabled and visible state come
// from the logic's initial control states.

// The window's title, in both editions.
inline constexpr const char* kWindowTitle = "Überlagerungssatz - Übung 1";

enum class ControlKind {
    Panel, // the introduction, a windowed area above all other controls
    Label,
    StepButton, // a label that takes clicks: Label1(0..4)
    Line,
};

enum class TextAlignment { Left, Centre };

// How a label or step button looks.
struct LabelStyle
{
    std::optional<Rgb> background = std::nullopt; // nothing: see-through, the drawing behind shows
    Rgb text = kBlack;
    int pointsTimes100 = 825; // "MS Sans Serif" 8.25 pt unless said otherwise
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    bool border = false; // a single line around it, one pixel at the original size
};

inline constexpr LabelStyle kBlank { .background = kWhite };
inline constexpr LabelStyle kInstruction { .text = kRed, .bold = true };
inline constexpr LabelStyle kResultTotal {
    .pointsTimes100 = 975, .bold = true, .alignment = TextAlignment::Centre
};
inline constexpr LabelStyle kResultStep { .pointsTimes100 = 975,
    .alignment = TextAlignment::Centre };
inline constexpr LabelStyle kResistance {};
inline constexpr LabelStyle kButton { .background = kLightGreen,
    .text = kWindowText,
    .pointsTimes100 = 975,
    .bold = true,
    .alignment = TextAlignment::Centre,
    .border = true };
inline constexpr LabelStyle kSourceValue { .text = kWindowText };

// The font size of a style in pixels at 96 pixels per inch: 8.25 pt is 11 px, 9.75 pt 13 px.
constexpr int labelPixelSize(const LabelStyle& style)
{
    return (style.pointsTimes100 * 96 + 3600) / 7200;
}

// Liberation Sans (like Arial) sets the labels' texts a few per cent wider than MS Sans Serif, for
// which the labels were sized; condensed to this stretch, in per cent, a substitute keeps the
// texts' look. A caption on one line condenses further until it fits its label, but not below
// kNarrowestLabelStretch: there a face is rather made smaller (captionfit.h).
inline constexpr int kSubstituteStretch = 94;
inline constexpr int kNarrowestLabelStretch = 70;

// One control: a rectangle for panels, labels and step buttons, a line for lines.
struct ControlRow
{
    ControlId id;
    ControlKind kind;
    std::variant<TwipsRect, TwipsLine> place;
    const LabelStyle* style = nullptr; // labels and step buttons

    constexpr const TwipsRect& rect() const { return std::get<TwipsRect>(place); }
    constexpr const TwipsLine& line() const { return std::get<TwipsLine>(place); }
};

namespace controltable {

using N = ControlName;

constexpr ControlRow panel(ControlId id, TwipsRect rect)
{
    return { .id = id, .kind = ControlKind::Panel, .place = rect };
}
constexpr ControlRow label(ControlId id, TwipsRect rect, const LabelStyle& style)
{
    return { .id = id, .kind = ControlKind::Label, .place = rect, .style = &style };
}
constexpr ControlRow stepButton(ControlId id, TwipsRect rect)
{
    return { .id = id, .kind = ControlKind::StepButton, .place = rect, .style = &kButton };
}
constexpr ControlRow line(ControlId id, TwipsLine line)
{
    return { .id = id, .kind = ControlKind::Line, .place = line };
}

// clang-format off
inline constexpr std::array<ControlRow, kControlCount> kRows { {
    panel({ N::Picture1 }, { .left = 225, .top = 45, .width = 7935, .height = 6495 }),
    label({ N::Label3 }, { .left = 8100, .top = 2025, .width = 915, .height = 600 }, kBlank),
    label({ N::text1 }, { .left = 5085, .top = 720, .width = 3915, .height = 1215 }, kInstruction),
    label({ N::cli3, 3 }, { .left = 8280, .top = 3780, .width = 615, .height = 255 }, kResultTotal),
    label({ N::cli3, 2 }, { .left = 8280, .top = 3360, .width = 615, .height = 255 }, kResultStep),
    label({ N::cli3, 1 }, { .left = 8280, .top = 3000, .width = 615, .height = 255 }, kResultStep),
    label({ N::cli3, 0 }, { .left = 8280, .top = 2640, .width = 615, .height = 255 }, kResultStep),
    label({ N::cli2, 3 }, { .left = 7260, .top = 3780, .width = 675, .height = 255 }, kResultTotal),
    label({ N::cli2, 2 }, { .left = 7260, .top = 3360, .width = 675, .height = 255 }, kResultStep),
    label({ N::cli2, 1 }, { .left = 7260, .top = 3000, .width = 675, .height = 255 }, kResultStep),
    label({ N::cli2, 0 }, { .left = 7260, .top = 2640, .width = 675, .height = 255 }, kResultStep),
    label({ N::cli1, 3 }, { .left = 6180, .top = 3780, .width = 675, .height = 315 }, kResultTotal),
    label({ N::cli1, 2 }, { .left = 6180, .top = 3360, .width = 675, .height = 315 }, kResultStep),
    label({ N::cli1, 1 }, { .left = 6180, .top = 3000, .width = 675, .height = 315 }, kResultStep),
    label({ N::cli1, 0 }, { .left = 6180, .top = 2640, .width = 675, .height = 315 }, kResultStep),
    label({ N::clr, 4 }, { .left = 3435, .top = 3000, .width = 960, .height = 210 }, kResistance),
    label({ N::clr, 3 }, { .left = 3090, .top = 2340, .width = 855, .height = 210 }, kResistance),
    label({ N::clr, 2 }, { .left = 1590, .top = 2625, .width = 795, .height = 210 }, kResistance),
    label({ N::clr, 1 }, { .left = 1170, .top = 2340, .width = 780, .height = 210 }, kResistance),
    label({ N::clr, 0 }, { .left = 825, .top = 3075, .width = 795, .height = 210 }, kResistance),
    line({ N::Line1, 1 }, { .x1 = 4500, .y1 = 3360, .x2 = 4500, .y2 = 4980 }),
    line({ N::Line1, 0 }, { .x1 = 2460, .y1 = 3330, .x2 = 2460, .y2 = 4980 }),
    label({ N::Label2, 2 }, { .left = 3600, .top = 3420, .width = 1455, .height = 1515 }, kBlank),
    label({ N::Label2, 1 }, { .left = 1860, .top = 3420, .width = 1575, .height = 1455 }, kBlank),
    label({ N::Label2, 0 }, { .left = 300, .top = 3420, .width = 1440, .height = 1455 }, kBlank),
    stepButton({ N::Label1, 4 }, { .left = 1935, .top = 5985, .width = 1455, .height = 375 }),
    stepButton({ N::Label1, 3 }, { .left = 4095, .top = 5535, .width = 1215, .height = 375 }),
    stepButton({ N::Label1, 2 }, { .left = 2835, .top = 5535, .width = 1215, .height = 375 }),
    stepButton({ N::Label1, 1 }, { .left = 1575, .top = 5535, .width = 1215, .height = 375 }),
    stepButton({ N::Label1, 0 }, { .left = 315, .top = 5520, .width = 1215, .height = 375 }),
    label({ N::cle, 0 }, { .left = 1200, .top = 3900, .width = 480, .height = 195 }, kSourceValue),
    label({ N::cle, 1 }, { .left = 2940, .top = 3900, .width = 420, .height = 195 }, kSourceValue),
    label({ N::cle, 2 }, { .left = 3660, .top = 3900, .width = 360, .height = 195 }, kSourceValue),
} };
// clang-format on

} // namespace controltable

inline constexpr const std::array<ControlRow, kControlCount>& kControlTable = controltable::kRows;

// The row of a control; id must name one.
const ControlRow& controlRow(ControlId id);
