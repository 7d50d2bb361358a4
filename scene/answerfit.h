#pragma once

#include "scene/controlid.h"
#include "scene/controltable.h"
#include "scene/twips.h"

#include <algorithm>
#include <array>
#include <cmath>

// How both editions show what was typed into an answer field of the self-check mode: the whole
// text, up to mostCharacters characters, at every zoom, without covering another value.
//
// A field is its result cell while its text fits. A longer text widens it, centred on the cell as
// far as the field's reach allows and on from the reach's other edge: the free space around the
// cell that leaves room for the mark's sign beside the field and for the focus ring of the field
// next to it (kAnswerReaches). A text wider than the reach gets a smaller font, a pixel at a time,
// down to smallestPixelSize. Only the first mostCharacters characters are fitted: a longer text
// keeps their size and scrolls.
//
// The mark's sign stands right of the field, signGap pixels from its edge and signWidth wide, as
// high as the field; the focus ring lies focusRingOffset pixels outside the field and is
// focusRingWidth wide, so that the sign stays clear of it. Lengths are pixels at the original
// size; each edition scales them with its zoom.
struct AnswerFitRule
{
    int mostCharacters;
    int signGap;
    int signWidth;
    int focusRingWidth;
    int focusRingOffset;
    // What a field needs beyond its text, its borders and margins, for the text cursor at its end.
    int cursorWidth;
    int smallestPixelSize;

    constexpr int focusRingReach() const { return focusRingOffset + focusRingWidth; }
};

inline constexpr AnswerFitRule kAnswerFit {
    .mostCharacters = 12,
    .signGap = 4,
    .signWidth = 12,
    .focusRingWidth = 2,
    .focusRingOffset = 1,
    .cursorWidth = 1,
    .smallestPixelSize = 1,
};

// How far the field of a column may reach, left and right edge in twips; in the total row the
// first column's left edge is leftInTotal, where "Gesamt:" leaves it room. The first column grows
// to the left, where the table has its row numbers; the spare pixels of each gap between two
// columns go to the middle one, and the last column grows to the right up to the client area's
// edge.
struct AnswerReach
{
    ControlName column;
    int left;
    int right;
    int leftInTotal;
};

inline constexpr std::array<AnswerReach, 3> kAnswerReaches { {
    { ControlName::cli1, 5400, 6855, 6120 },
    { ControlName::cli2, 7170, 7980, 7170 },
    { ControlName::cli3, 8280, 9075, 8280 },
} };

// The result cells' last row, the totals', below the steps.
inline constexpr int kLastResultRow = membersOf(ControlName::cli1) - 1;

namespace answerfit {

constexpr TwipsRect cellRect(ControlId cell)
{
    for (const ControlRow& row : kControlTable) {
        if (row.id == cell)
            return row.rect();
    }
    return {};
}

} // namespace answerfit

// The reach of the field in a result cell, as a rectangle in twips as high as the cell.
constexpr TwipsRect answerReach(ControlId cell)
{
    const TwipsRect rect = answerfit::cellRect(cell);
    for (const AnswerReach& reach : kAnswerReaches) {
        if (reach.column == cell.name) {
            const int left = cell.index == kLastResultRow ? reach.leftInTotal : reach.left;
            return {
                .left = left, .top = rect.top, .width = reach.right - left, .height = rect.height
            };
        }
    }
    return rect;
}

namespace answerfit {

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// Every reach holds its cell; a sign right of a reach, and one pixel more, ends before the focus
// ring of the next column's reach begins, the last one before the client area's edge.
constexpr bool reachesLeaveRoomForSignsAndRings()
{
    constexpr int sign = pixelsToTwips(kAnswerFit.signGap + kAnswerFit.signWidth + 1);
    constexpr int ring = pixelsToTwips(kAnswerFit.focusRingReach());
    for (std::size_t c = 0; c < kAnswerReaches.size(); ++c) {
        const AnswerReach& reach = kAnswerReaches[c];
        for (int row = 0; row <= kLastResultRow; ++row) {
            const TwipsRect cell = cellRect({ reach.column, row });
            const TwipsRect r = answerReach({ reach.column, row });
            if (r.left > cell.left || r.left + r.width < cell.left + cell.width)
                return false;
        }
        const int next = c + 1 < kAnswerReaches.size()
            ? std::min(kAnswerReaches[c + 1].left, kAnswerReaches[c + 1].leftInTotal) - ring
            : kClientWidthTwips;
        if (reach.right + sign > next)
            return false;
    }
    return true;
}

static_assert(reachesLeaveRoomForSignsAndRings());

} // namespace answerfit

// A field's place along its row and the pixel size of its text.
struct AnswerFit
{
    int left;
    int width;
    int pixelSize;

    friend constexpr bool operator==(const AnswerFit&, const AnswerFit&) = default;
};

// The rule above in the pixels of one edition at its zoom: cellLeft and cellWidth the cell's,
// reachLeft and reachWidth its reach's, frame the width the field needs beyond its text (borders,
// margins and the text cursor), pixelSize the cell's font size, and widthAt(pixelSize) the width
// of the text's first mostCharacters characters at a size.
template <class WidthAt>
AnswerFit fitAnswer(int cellLeft, int cellWidth, int reachLeft, int reachWidth, int frame,
    int pixelSize, WidthAt widthAt)
{
    const auto needed
        = [&](int size) { return static_cast<int>(std::ceil(widthAt(size))) + frame; };
    int size = pixelSize;
    while (needed(size) > reachWidth && size > kAnswerFit.smallestPixelSize)
        --size;
    const int width = std::clamp(needed(size), cellWidth, std::max(cellWidth, reachWidth));
    const int left = std::clamp(cellLeft - (width - cellWidth) / 2, reachLeft,
        std::max(reachLeft, reachLeft + reachWidth - width));
    return { left, width, size };
}
