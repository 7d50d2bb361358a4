#pragma once

#include "scene/colour.h"
#include "scene/exerciseshape.h"
#include "scene/texts.h"
#include "scene/twips.h"

#include <array>

// The circuit drawing as data, in its own logical space: x from 0 to 32120, y from 0 to 19228,
// y downwards. It is scaled separately in x and y onto Form1, so circles become ellipses and
// text is condensed; the labels of Form1 are placed for exactly this.

namespace circuit {

inline constexpr double kWidth = 32120;
inline constexpr double kHeight = 19228;

struct Point
{
    int x;
    int y;
};

// Where a point of the drawing lies on the pixel grid of the window at its original size. Lines
// are placed from there, as the controls are, so that a wire and the short-circuit line that
// continues it fall on the same pixels however the window is zoomed.
constexpr Point layoutPixel(Point p)
{
    // The coordinates are positive: adding a half and truncating rounds to the nearest.
    return { static_cast<int>(p.x * kClientWidthPixels / kWidth + 0.5),
        static_cast<int>(p.y * kClientHeightPixels / kHeight + 0.5) };
}

struct Resistor
{
    int left, top, right, bottom;
    Point lead1[2];
    Point lead2[2];
};

// R(0) .. R(4).
inline constexpr std::array<Resistor, kResistorCount> kResistors { {
    { 2161, 8203, 2628, 9370, { { 2395, 7736 }, { 2395, 8203 } },
        { { 2395, 9370 }, { 2395, 9837 } } },
    { 4264, 5867, 5432, 6334, { { 3797, 6101 }, { 4264, 6101 } },
        { { 5432, 6101 }, { 5900, 6101 } } },
    { 8236, 8203, 8704, 9370, { { 8470, 7736 }, { 8470, 8203 } },
        { { 8470, 9370 }, { 8470, 9837 } } },
    { 10807, 5867, 11975, 6334, { { 10339, 6101 }, { 10807, 6101 } },
        { { 11975, 6101 }, { 12442, 6101 } } },
    { 15246, 8203, 15714, 9370, { { 15480, 7736 }, { 15480, 8203 } },
        { { 15480, 9370 }, { 15480, 9837 } } },
} };

inline constexpr int kSourceRadius = 935;

struct Source
{
    Point centre;
    Point symbol[2]; // the bar of the current source, the line through a voltage source
};

// Current source E(0), voltage sources 1 and 2.
inline constexpr std::array<Source, kSourceCount> kSources { {
    { { 2395, 11238 }, { { 1460, 11238 }, { 3329, 11238 } } },
    { { 8470, 11238 }, { { 8470, 10304 }, { 8470, 12172 } } },
    { { 15480, 11238 }, { { 15480, 10304 }, { 15480, 12172 } } },
} };

struct Wire
{
    int count;
    Point points[4];
};

inline constexpr std::array<Wire, 9> kWires { {
    { 3, { { 2395, 7969 }, { 2395, 6101 }, { 3797, 6101 } } }, // left branch up to R(1)
    { 2, { { 5666, 6101 }, { 10807, 6101 } } }, // R(1) through the middle node to R(3)
    { 2, { { 8470, 7969 }, { 8470, 6101 } } }, // middle branch up to the node
    { 3, { { 12209, 6101 }, { 15480, 6101 }, { 15480, 7969 } } }, // right corner down to R(4)
    { 2, { { 2395, 9837 }, { 2395, 10304 } } }, // R(0) to the current source
    { 2, { { 8470, 9370 }, { 8470, 10304 } } }, // R(2) to voltage source 1
    { 2, { { 15480, 9837 }, { 15480, 10304 } } }, // R(4) to voltage source 2
    { 4, { { 2395, 12172 }, { 2395, 14974 }, { 15480, 14974 }, { 15480, 12172 } } }, // bottom
    { 2, { { 8470, 12172 }, { 8470, 14974 } } }, // middle branch down to the bottom wire
} };

struct Arrow
{
    Point start;
    Point tip;
    Point base1;
    Point base2;
};

// I1, I2, I3, then the arrows of the current source and the two voltage sources.
inline constexpr std::array<Arrow, 6> kArrows { {
    { { 2862, 5167 }, { 5199, 5167 }, { 4965, 5097 }, { 4965, 5237 } },
    { { 13143, 5167 }, { 10807, 5167 }, { 11040, 5097 }, { 11040, 5237 } },
    { { 9405, 9837 }, { 9405, 7035 }, { 9335, 7268 }, { 9475, 7268 } },
    { { 3797, 12639 }, { 3797, 10304 }, { 3657, 11005 }, { 3937, 11005 } },
    { { 9872, 10304 }, { 9872, 12639 }, { 9732, 11939 }, { 10012, 11939 } },
    { { 14078, 10304 }, { 14078, 12639 }, { 13938, 11939 }, { 14218, 11939 } },
} };

// All lines are solid, one pixel wide at the original size; the arrowheads are filled.
inline constexpr Rgb kBackground = kWhite;
inline constexpr Rgb kLineColour = kBlack;

// "Arial" on a transparent background. Heights are cell heights (character height plus internal
// leading), widths average character widths in the classic sense (the weighted average of the
// lower-case letters and the space), both in logical units.
struct Text
{
    TextId text;
    Point anchor; // left end of the bottom edge of the text cell
    int cellHeight;
    int averageWidth;
    bool bold = false;
    Rgb colour = kBlack;
};

inline constexpr std::array<Text, 13> kTexts { {
    { .text = TextId::CircuitI1, .anchor = { 2720, 5029 }, .cellHeight = 747, .averageWidth = 234 },
    { .text = TextId::CircuitI2,
        .anchor = { 10895, 5001 },
        .cellHeight = 747,
        .averageWidth = 234 },
    { .text = TextId::CircuitI3, .anchor = { 9622, 8755 }, .cellHeight = 747, .averageWidth = 234 },
    { .text = TextId::TableStep,
        .anchor = { 17817, 7432 },
        .cellHeight = 1121,
        .averageWidth = 327 },
    { .text = TextId::TableI1, .anchor = { 21562, 7432 }, .cellHeight = 1121, .averageWidth = 327 },
    { .text = TextId::TableI2, .anchor = { 25145, 7432 }, .cellHeight = 1121, .averageWidth = 327 },
    { .text = TextId::TableI3, .anchor = { 28727, 7432 }, .cellHeight = 1121, .averageWidth = 327 },
    { .text = TextId::TableRow1,
        .anchor = { 17817, 8553 },
        .cellHeight = 1121,
        .averageWidth = 327 },
    { .text = TextId::TableRow2,
        .anchor = { 17817, 9674 },
        .cellHeight = 1121,
        .averageWidth = 327 },
    { .text = TextId::TableRow3,
        .anchor = { 17817, 10794 },
        .cellHeight = 1121,
        .averageWidth = 327 },
    { .text = TextId::TableTotal,
        .anchor = { 17817, 11915 },
        .cellHeight = 1121,
        .averageWidth = 327 },
    // The numbers inside voltage sources 1 and 2.
    { .text = TextId::VoltageSourceNumber1,
        .anchor = { 7921, 11972 },
        .cellHeight = 1494,
        .averageWidth = 467,
        .bold = true,
        .colour = kBlue },
    { .text = TextId::VoltageSourceNumber2,
        .anchor = { 14829, 11899 },
        .cellHeight = 1494,
        .averageWidth = 467,
        .bold = true,
        .colour = kBlue },
} };

} // namespace circuit
