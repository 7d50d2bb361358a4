/*
 * Checks the control table while compiling and finds a control's row by linear search.
 */
#include "scene/controltable.h"

#include <algorithm>
#include <cassert>

namespace {

// Every control has exactly one row.
constexpr bool hasOneRowPerControl()
{
    std::array<int, kControlCount> rows {};
    for (const ControlRow& row : kControlTable) {
        const auto slot = controlSlot(row.id);
        if (!slot)
            return false;
        // The array's size alone would let a doubled row hide a left-out one; counting per slot
        // catches both.
        ++rows[*slot];
    }
    return std::all_of(rows.begin(), rows.end(), [](int count) { return count == 1; });
}

static_assert(hasOneRowPerControl());

} // namespace

const ControlRow& controlRow(ControlId id)
{
    const auto row = std::find_if(kControlTable.begin(), kControlTable.end(),
        [&](const ControlRow& row) { return row.id == id; });
    assert(row != kControlTable.end());
    return *row;
}
