#pragma once

#include "scene/circuitshapes.h"
#include "scene/controlid.h"
#include "scene/twips.h"

#include <array>
#include <span>

// The drawing of one circuit as data, in the drawing's logical space (circuitshapes.h), with the
// places of the labels that go with its components, in twips as the control table has them. The
// window draws and places whichever of these its circuit has; a component the circuit lacks has
// no row here, so its labels are not shown.

namespace circuit {

struct PlacedResistor
{
    int index; // Ri
    Resistor shape;
    TwipsRect value; // clr
    TwipsRect name; // clrName
};

// The current source's number; the voltage sources are 1 and 2.
inline constexpr int kCurrentSourceNumber = 0;

struct PlacedSource
{
    int number; // 0 the current source, 1 and 2 the voltage sources, as cle counts them
    Source shape;
    // Where the wires meet it: a voltage source's + terminal first, a current source's tail
    // first and the terminal its arrow points at second.
    Point ends[2];
    Arrow arrow; // the source's own arrow beside it
    TwipsRect value; // cle
    TwipsRect name; // cleName
    TwipsRect cover; // Label2
    TwipsLine shortLine; // Line1 over a voltage source, Line2 over the current source
};

struct Layout
{
    std::span<const PlacedResistor> resistors;
    std::span<const PlacedSource> sources;
    std::span<const Wire> wires;
    std::array<Arrow, kCurrentCount> currents; // I1, I2 and I3
    std::span<const Text> texts; // the currents' names and the voltage sources' numbers
};

// The headings of the result table, the same for every circuit.
inline constexpr std::span<const Text> kHeadingTexts { kTexts.begin() + 3, 8 };

namespace layout {

// Twips from logical units, on the original layout's pixel grid.
constexpr int twipsX(int x)
{
    return (x * kClientWidthTwips / static_cast<int>(kWidth) + kTwipsPerPixel / 2) / kTwipsPerPixel
        * kTwipsPerPixel;
}
constexpr int twipsY(int y)
{
    return (y * kClientHeightTwips / static_cast<int>(kHeight) + kTwipsPerPixel / 2)
        / kTwipsPerPixel * kTwipsPerPixel;
}

// Logical units from twips, for comparing places with the drawing.
constexpr int logicalX(int twips)
{
    return twips * static_cast<int>(kWidth) / kClientWidthTwips;
}
constexpr int logicalY(int twips)
{
    return twips * static_cast<int>(kHeight) / kClientHeightTwips;
}

// A label whose top left corner lies at a point of the drawing.
constexpr TwipsRect labelAt(int x, int y, int widthTwips, int heightTwips)
{
    return { .left = twipsX(x), .top = twipsY(y), .width = widthTwips, .height = heightTwips };
}

// The same sizes as circuit 1's labels.
inline constexpr int kValueWidth = 795;
inline constexpr int kNarrowValueWidth = 720;
inline constexpr int kResistorLabelHeight = 210;
inline constexpr int kNameWidth = 240;
inline constexpr int kSourceLabelHeight = 195;
inline constexpr int kCurrentValueWidth = 480;
inline constexpr int kVoltageValueWidth = 420;

// The symbols in circuit 1's sizes.
inline constexpr int kLead = 467;
inline constexpr int kBoxLong = 1167;
inline constexpr int kBoxHalfWide = 234;
inline constexpr int kResistorTop = 8203; // of a vertical box, below the lead
inline constexpr int kSourceY = 11238; // the centre of a source in a vertical branch
inline constexpr int kBottomWire = 14974;

constexpr Resistor verticalResistor(int x, int top = kResistorTop)
{
    return { x - kBoxHalfWide, top, x + kBoxHalfWide - 1, top + kBoxLong,
        { { x, top - kLead }, { x, top } },
        { { x, top + kBoxLong }, { x, top + kBoxLong + kLead } } };
}

constexpr Resistor horizontalResistor(int left, int y)
{
    return { left, y - kBoxHalfWide, left + kBoxLong + 1, y + kBoxHalfWide - 1,
        { { left - kLead, y }, { left, y } },
        { { left + kBoxLong + 1, y }, { left + kBoxLong + 1 + kLead, y } } };
}

// A vertical resistor's value and name right of it, the name above the value.
constexpr PlacedResistor resistorLabelledRight(int index, int x)
{
    return { index, verticalResistor(x), labelAt(x + 445, 8877, kValueWidth, kResistorLabelHeight),
        labelAt(x + 445, 8271, kNameWidth, kResistorLabelHeight) };
}

// A horizontal resistor in a wire at y, its value below it and its name left of the value.
constexpr PlacedResistor resistorInWire(int index, int left, int y, int valueWidth)
{
    return { index, horizontalResistor(left, y),
        labelAt(left - 236, y + 655, valueWidth, kResistorLabelHeight),
        labelAt(left - 236 - 860, y + 655, kNameWidth, kResistorLabelHeight) };
}

// A short-circuit line over a vertical branch, on the branch's own pixels.
constexpr TwipsLine verticalShort(int x, int y = kSourceY)
{
    const int column = layoutPixel({ x, y }).x * kTwipsPerPixel;
    return { column, twipsY(y - 1624), column, twipsY(y + 3139) };
}

// A source in a vertical branch at x, its arrow, value and name on side (1 right, -1 left).
constexpr PlacedSource verticalSource(int number, int x, int side)
{
    const int y = kSourceY;
    const bool current = number == 0;
    const int arrowX = x + side * 1402;
    const Point top { x, y - 934 };
    const Point bottom { x, y + 934 };
    const Source shape = current ? Source { { x, y }, { { x - 935, y }, { x + 934, y } } }
                                 : Source { { x, y }, { top, bottom } };
    // A current source drives upwards, a voltage source has its + terminal at the top.
    const Arrow arrow = current ? Arrow { { arrowX, y + 1401 }, { arrowX, y - 934 },
        { arrowX - 140, y - 233 }, { arrowX + 140, y - 233 } }
                                : Arrow { { arrowX, y - 934 }, { arrowX, y + 1401 },
                                      { arrowX - 140, y + 701 }, { arrowX + 140, y + 701 } };
    const int width = current ? kCurrentValueWidth : kVoltageValueWidth;
    const int widthLogical = logicalX(width);
    const int labelLeft = side > 0 ? x + 1652 : x - 1652 - widthLogical;
    const int coverLeft = side > 0 ? x - 1364 : labelLeft - 250;
    const int coverRight = side > 0 ? labelLeft + widthLogical + 250 : x + 1364;
    return { number, shape, { current ? bottom : top, current ? top : bottom }, arrow,
        labelAt(labelLeft, 11259, width, kSourceLabelHeight),
        labelAt(labelLeft, 10653, width, kSourceLabelHeight),
        { .left = twipsX(coverLeft),
            .top = twipsY(y - 1364),
            .width = twipsX(coverRight) - twipsX(coverLeft),
            .height = twipsY(y + 2000) - twipsY(y - 1364) },
        verticalShort(x, y) };
}

// The number inside a voltage source, left of its line, as in circuit 1.
constexpr Text sourceNumber(TextId text, Point centre)
{
    return { .text = text,
        .anchor = { centre.x - 549, centre.y + 734 },
        .cellHeight = 1494,
        .averageWidth = 467,
        .bold = true,
        .colour = kBlue };
}

// A current's arrow above a horizontal wire at y, from x1 to x2, and its name above it.
constexpr Arrow wireArrow(int x1, int x2, int y)
{
    const int ay = y - 934;
    const int back = x2 > x1 ? -234 : 233;
    return { { x1, ay }, { x2, ay }, { x2 + back, ay - 70 }, { x2 + back, ay + 70 } };
}
constexpr Text wireArrowName(TextId text, int x1, int x2, int y)
{
    return { .text = text,
        .anchor = { (x1 < x2 ? x1 : x2) - 142, y - 934 - 138 },
        .cellHeight = 747,
        .averageWidth = 234 };
}

// A current's arrow beside a vertical wire, from y1 to y2, and its name on side.
constexpr Arrow branchArrow(int x, int y1, int y2)
{
    const int back = y2 < y1 ? 233 : -233;
    return { { x, y1 }, { x, y2 }, { x - 70, y2 + back }, { x + 70, y2 + back } };
}
constexpr Text branchArrowName(TextId text, int x, int y1, int y2, int side)
{
    return { .text = text,
        .anchor = { side > 0 ? x + 217 : x - 217 - 936, (y1 + y2) / 2 + 374 },
        .cellHeight = 747,
        .averageWidth = 234 };
}

} // namespace layout

} // namespace circuit
