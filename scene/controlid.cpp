/*
 * Converts a slot to its control id, and an id to its text, by walking kControlGroups in order.
 */
#include "scene/controlid.h"

#include <cassert>

ControlId controlAtSlot(std::size_t slot)
{
    assert(slot < kControlCount);
    for (const ControlGroup& group : kControlGroups) {
        const std::size_t members = membersOf(group);
        if (slot < members)
            return { group.name, group.count == 0 ? kNoIndex : static_cast<int>(slot) };
        // Slot 5 passes Picture1, Label3 and text1, one each, and leaves 2: cli1(2).
        slot -= members;
    }
    return {};
}

std::string controlIdText(ControlId id)
{
    for (const ControlGroup& group : kControlGroups) {
        if (group.name != id.name)
            continue;
        std::string text(group.text);
        if (id.index != kNoIndex)
            text += '(' + std::to_string(id.index) + ')';
        return text;
    }
    return "?";
}
