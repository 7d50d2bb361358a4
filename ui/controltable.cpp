/*
 * Finds a control's table row by linear search, asserting that the id has one.
 */
#include "controltable.h"

#include <algorithm>
#include <cassert>

const ControlSpec& controlSpec(ControlId id)
{
    const auto row = std::find_if(kControlTable.begin(), kControlTable.end(),
        [&](const ControlSpec& spec) { return spec.id == id; });
    assert(row != kControlTable.end());
    return *row;
}
