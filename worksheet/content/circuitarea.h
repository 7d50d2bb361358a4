#pragma once

#include "scene/circuitlayouts.h"
#include "scene/circuitshapes.h"
#include "scene/controltable.h"
#include "scene/texts.h"
#include "scene/twips.h"

#include <algorithm>
#include <array>
#include <string_view>

// The part of Form1's client area, in twips, that holds the circuit and its value labels; the
// result table's headings to the right of it are left out. Paper and quiz pictures show this.
inline constexpr TwipsRect kCircuitArea { .left = 300, .top = 1400, .width = 4600, .height = 3900 };

// The drawing's logical units in twips, scaled separately in x and y as on Form1.
inline constexpr double kTwipsPerUnitX = kClientWidthTwips / circuit::kWidth;
inline constexpr double kTwipsPerUnitY = kClientHeightTwips / circuit::kHeight;

// The part that holds a circuit's drawing: circuit 1's area as it has always been, and for every
// other circuit that area grown to take in all its drawing, as far as a line's width beyond it.
// A text counts as its cell, three average characters wide.
constexpr TwipsRect circuitArea(int circuitNumber)
{
    if (circuitNumber == 1)
        return kCircuitArea;
    int left = kCircuitArea.left;
    int top = kCircuitArea.top;
    int right = kCircuitArea.left + kCircuitArea.width;
    int bottom = kCircuitArea.top + kCircuitArea.height;
    const auto take = [&](double x, double y) {
        left = std::min(left, static_cast<int>(x) - kTwipsPerPixel);
        top = std::min(top, static_cast<int>(y) - kTwipsPerPixel);
        right = std::max(right, static_cast<int>(x) + 1 + kTwipsPerPixel);
        bottom = std::max(bottom, static_cast<int>(y) + 1 + kTwipsPerPixel);
    };
    const auto point = [&](int x, int y) { take(x * kTwipsPerUnitX, y * kTwipsPerUnitY); };
    const auto rect = [&](const TwipsRect& r) {
        take(r.left, r.top);
        take(r.left + r.width, r.top + r.height);
    };
    const circuit::Layout& layout = circuit::layoutOf(circuitNumber);
    for (const circuit::PlacedResistor& r : layout.resistors) {
        point(r.shape.left, r.shape.top);
        point(r.shape.right, r.shape.bottom);
        for (const circuit::Point& p : { r.shape.lead1[0], r.shape.lead2[1] })
            point(p.x, p.y);
        rect(r.value);
        rect(r.name);
    }
    for (const circuit::PlacedSource& s : layout.sources) {
        point(s.shape.centre.x - circuit::kSourceRadius, s.shape.centre.y - circuit::kSourceRadius);
        point(s.shape.centre.x + circuit::kSourceRadius, s.shape.centre.y + circuit::kSourceRadius);
        for (const circuit::Point& p : { s.arrow.start, s.arrow.tip, s.arrow.base1, s.arrow.base2 })
            point(p.x, p.y);
        rect(s.value);
        rect(s.name);
    }
    for (const circuit::Wire& w : layout.wires) {
        for (int i = 0; i < w.count; ++i)
            point(w.points[i].x, w.points[i].y);
    }
    for (const circuit::Arrow& a : layout.currents) {
        for (const circuit::Point& p : { a.start, a.tip, a.base1, a.base2 })
            point(p.x, p.y);
    }
    for (const circuit::Text& t : layout.texts) {
        point(t.anchor.x, t.anchor.y - t.cellHeight);
        point(t.anchor.x + 3 * t.averageWidth, t.anchor.y);
    }
    return { .left = left, .top = top, .width = right - left, .height = bottom - top };
}

// The components' names beside their values, which the window shows in the self-check mode only:
// the pictures show them always, each where its label is and with the label's caption.
inline std::string_view nameCaption(ControlId id, Language language)
{
    const ControlRow& row = controlRow(id);
    return row.initial.caption ? textFor(*row.initial.caption, language) : std::string_view();
}
