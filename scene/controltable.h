#pragma once

#include "scene/colour.h"
#include "scene/controlid.h"
#include "scene/texts.h"
#include "scene/twips.h"

#include <array>
#include <optional>
#include <variant>

// Every control of Form1, one row each, from the top of the stacking order to the bottom: an
// earlier row is drawn over a later one. A row holds all there is to know about its control: its
// kind, its place in twips, its style, the state it starts in and what a screen reader says of
// it. Texts are named by their TextId (texts.h). Both editions build their controls from here,
// and the logic's headless surface starts from the same states. A new control is one row here,
// its texts one row each in the text table, and a new group of controls its name in
// controlid.h.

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
inline constexpr LabelStyle kComponentName {};

// The font size of a style in pixels at 96 pixels per inch: 8.25 pt is 11 px, 9.75 pt 13 px.
constexpr int labelPixelSize(const LabelStyle& style)
{
    return (style.pointsTimes100 * 96 + 3600) / 7200;
}

// Liberation Sans (like Arial) sets the labels' texts a few per cent wider than MS Sans Serif, for
// which the labels were sized; condensed to this stretch, in per cent, a substitute keeps the
// texts' look. A caption on one line condenses further until it fits its label, but not below
// kNarrowestLabelStretch: there a face is rather made smaller (captionfit.h).
// The self-check mode's panel beside the client area, in pixels of the layout, zoomed with it: its
// width there, in both editions; on the page also its height where it stands below the window,
// the gap between the two, and the narrowest it may be where it keeps its own size.
struct PanelGeometry
{
    int width;
    int heightBelow;
    int gap;
    int narrowestOwnSize;
};
inline constexpr PanelGeometry kPracticePanel {
    .width = 300, .heightBelow = 260, .gap = 8, .narrowestOwnSize = 240
};

inline constexpr int kSubstituteStretch = 94;
inline constexpr int kNarrowestLabelStretch = 70;

// The state a control starts in when the window is created.
struct InitialState
{
    std::optional<TextId> caption = std::nullopt; // nothing: empty
    bool enabled = true;
    bool visible = true;
};

// What a screen reader says of a control beyond its role: a fixed name for a control without
// text (a label with text is named by it), and a description of what it stands for.
struct Reading
{
    std::optional<TextId> name = std::nullopt;
    std::optional<TextId> description = std::nullopt;
};

// One control: a rectangle for panels, labels and step buttons, a line for lines.
struct ControlRow
{
    ControlId id;
    ControlKind kind;
    std::variant<TwipsRect, TwipsLine> place;
    const LabelStyle* style = nullptr; // labels and step buttons
    InitialState initial = {};
    Reading reading = {};

    constexpr const TwipsRect& rect() const { return std::get<TwipsRect>(place); }
    constexpr const TwipsLine& line() const { return std::get<TwipsLine>(place); }
};

namespace controltable {

using N = ControlName;
using T = TextId;

constexpr ControlRow panel(ControlId id, TwipsRect rect)
{
    return { .id = id, .kind = ControlKind::Panel, .place = rect };
}
constexpr ControlRow label(ControlId id, TwipsRect rect, const LabelStyle& style,
    Reading reading = {}, InitialState initial = {})
{
    return { .id = id,
        .kind = ControlKind::Label,
        .place = rect,
        .style = &style,
        .initial = initial,
        .reading = reading };
}
constexpr ControlRow stepButton(ControlId id, TwipsRect rect, InitialState initial)
{
    return { .id = id,
        .kind = ControlKind::StepButton,
        .place = rect,
        .style = &kButton,
        .initial = initial };
}
constexpr ControlRow line(ControlId id, TwipsLine line, InitialState initial = {})
{
    return { .id = id, .kind = ControlKind::Line, .place = line, .initial = initial };
}

} // namespace controltable

// clang-format off
inline constexpr std::array<ControlRow, kControlCount> kControlTable = [] {
    using namespace controltable;
    return std::array<ControlRow, kControlCount> { {
    panel({ N::Picture1 }, { .left = 225, .top = 45, .width = 7935, .height = 6495 }),
    label({ N::Label3 }, { .left = 8100, .top = 2025, .width = 915, .height = 600 }, kBlank),
    label({ N::text1 }, { .left = 5085, .top = 720, .width = 3915, .height = 1215 }, kInstruction,
        { .description = T::DescribeInstruction }),
    label({ N::cli3, 3 }, { .left = 8280, .top = 3780, .width = 615, .height = 255 }, kResultTotal,
        { .description = T::DescribeI3Total }),
    label({ N::cli3, 2 }, { .left = 8280, .top = 3360, .width = 615, .height = 255 }, kResultStep,
        { .description = T::DescribeI3Step3 }),
    label({ N::cli3, 1 }, { .left = 8280, .top = 3000, .width = 615, .height = 255 }, kResultStep,
        { .description = T::DescribeI3Step2 }),
    label({ N::cli3, 0 }, { .left = 8280, .top = 2640, .width = 615, .height = 255 }, kResultStep,
        { .description = T::DescribeI3Step1 }),
    label({ N::cli2, 3 }, { .left = 7260, .top = 3780, .width = 675, .height = 255 }, kResultTotal,
        { .description = T::DescribeI2Total }),
    label({ N::cli2, 2 }, { .left = 7260, .top = 3360, .width = 675, .height = 255 }, kResultStep,
        { .description = T::DescribeI2Step3 }),
    label({ N::cli2, 1 }, { .left = 7260, .top = 3000, .width = 675, .height = 255 }, kResultStep,
        { .description = T::DescribeI2Step2 }),
    label({ N::cli2, 0 }, { .left = 7260, .top = 2640, .width = 675, .height = 255 }, kResultStep,
        { .description = T::DescribeI2Step1 }),
    label({ N::cli1, 3 }, { .left = 6180, .top = 3780, .width = 675, .height = 315 }, kResultTotal,
        { .description = T::DescribeI1Total }),
    label({ N::cli1, 2 }, { .left = 6180, .top = 3360, .width = 675, .height = 315 }, kResultStep,
        { .description = T::DescribeI1Step3 }),
    label({ N::cli1, 1 }, { .left = 6180, .top = 3000, .width = 675, .height = 315 }, kResultStep,
        { .description = T::DescribeI1Step2 }),
    label({ N::cli1, 0 }, { .left = 6180, .top = 2640, .width = 675, .height = 315 }, kResultStep,
        { .description = T::DescribeI1Step1 }),
    label({ N::clr, 4 }, { .left = 3435, .top = 3000, .width = 960, .height = 210 }, kResistance,
        { .description = T::DescribeR4 }),
    label({ N::clr, 3 }, { .left = 3090, .top = 2340, .width = 855, .height = 210 }, kResistance,
        { .description = T::DescribeR3 }),
    label({ N::clr, 2 }, { .left = 1590, .top = 2625, .width = 795, .height = 210 }, kResistance,
        { .description = T::DescribeR2 }),
    label({ N::clr, 1 }, { .left = 1170, .top = 2340, .width = 780, .height = 210 }, kResistance,
        { .description = T::DescribeR1 }),
    label({ N::clr, 0 }, { .left = 825, .top = 3075, .width = 795, .height = 210 }, kResistance,
        { .description = T::DescribeR0 }),
    line({ N::Line1, 1 }, { .x1 = 4500, .y1 = 3360, .x2 = 4500, .y2 = 4980 }),
    line({ N::Line1, 0 }, { .x1 = 2460, .y1 = 3330, .x2 = 2460, .y2 = 4980 }),
    // Over the current source's place, on its branch's pixels, as Line1 lies over the voltage
    // sources': a current source the student short-circuits in the self-check mode.
    line({ N::Line2 }, { .x1 = 690, .y1 = 3330, .x2 = 690, .y2 = 4980 }, { .visible = false }),
    label({ N::Label2, 2 }, { .left = 3600, .top = 3420, .width = 1455, .height = 1515 }, kBlank,
        { .name = T::CoverVoltageSource2 }, { .visible = false }),
    label({ N::Label2, 1 }, { .left = 1860, .top = 3420, .width = 1575, .height = 1455 }, kBlank,
        { .name = T::CoverVoltageSource1 }, { .visible = false }),
    label({ N::Label2, 0 }, { .left = 300, .top = 3420, .width = 1440, .height = 1455 }, kBlank,
        { .name = T::CoverCurrentSource }, { .visible = false }),
    stepButton({ N::Label1, 4 }, { .left = 1935, .top = 5985, .width = 1455, .height = 375 },
        { .caption = T::Wiederholen, .enabled = false }),
    stepButton({ N::Label1, 3 }, { .left = 4095, .top = 5535, .width = 1215, .height = 375 },
        { .caption = T::Gesamt, .enabled = false }),
    stepButton({ N::Label1, 2 }, { .left = 2835, .top = 5535, .width = 1215, .height = 375 },
        { .caption = T::Schritt3, .enabled = false }),
    stepButton({ N::Label1, 1 }, { .left = 1575, .top = 5535, .width = 1215, .height = 375 },
        { .caption = T::Schritt2, .enabled = false }),
    stepButton({ N::Label1, 0 }, { .left = 315, .top = 5520, .width = 1215, .height = 375 },
        { .caption = T::Schritt1, .enabled = true }),
    label({ N::cle, 0 }, { .left = 1200, .top = 3900, .width = 480, .height = 195 }, kSourceValue,
        { .description = T::DescribeCurrentSource }),
    label({ N::cle, 1 }, { .left = 2940, .top = 3900, .width = 420, .height = 195 }, kSourceValue,
        { .description = T::DescribeVoltageSource1 }),
    label({ N::cle, 2 }, { .left = 3660, .top = 3900, .width = 360, .height = 195 }, kSourceValue,
        { .description = T::DescribeVoltageSource2 }),
    // The names beside the values, in the self-check mode only: left of a resistance's value, or
    // left of R0 itself, whose value is right of it; above a source's value, under its cover.
    label({ N::clrName, 0 }, { .left = 380, .top = 3075, .width = 240, .height = 210 },
        kComponentName, { .description = T::DescribeR0 }, { .caption = T::NameR0, .visible = false }),
    label({ N::clrName, 1 }, { .left = 920, .top = 2340, .width = 240, .height = 210 },
        kComponentName, { .description = T::DescribeR1 }, { .caption = T::NameR1, .visible = false }),
    label({ N::clrName, 2 }, { .left = 1340, .top = 2625, .width = 240, .height = 210 },
        kComponentName, { .description = T::DescribeR2 }, { .caption = T::NameR2, .visible = false }),
    label({ N::clrName, 3 }, { .left = 2840, .top = 2340, .width = 240, .height = 210 },
        kComponentName, { .description = T::DescribeR3 }, { .caption = T::NameR3, .visible = false }),
    label({ N::clrName, 4 }, { .left = 3185, .top = 3000, .width = 240, .height = 210 },
        kComponentName, { .description = T::DescribeR4 }, { .caption = T::NameR4, .visible = false }),
    label({ N::cleName, 0 }, { .left = 1200, .top = 3690, .width = 480, .height = 195 },
        kComponentName, { .description = T::DescribeCurrentSource },
        { .caption = T::NameCurrentSource, .visible = false }),
    label({ N::cleName, 1 }, { .left = 2940, .top = 3690, .width = 420, .height = 195 },
        kComponentName, { .description = T::DescribeVoltageSource1 },
        { .caption = T::NameVoltageSource1, .visible = false }),
    label({ N::cleName, 2 }, { .left = 3660, .top = 3690, .width = 360, .height = 195 },
        kComponentName, { .description = T::DescribeVoltageSource2 },
        { .caption = T::NameVoltageSource2, .visible = false }),
    } };
}();
// clang-format on

// The row of a control; id must name one.
const ControlRow& controlRow(ControlId id);
