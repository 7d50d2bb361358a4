#include "controltable.h"

#include <algorithm>
#include <cassert>

const ControlRow& controlRow(ControlId id)
{
    const auto row = std::find_if(kControlTable.begin(), kControlTable.end(),
        [&](const ControlRow& row) { return row.id == id; });
    assert(row != kControlTable.end());
    return *row;
}
