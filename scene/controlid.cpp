#include "controlid.h"

#include <cassert>

namespace {

constexpr std::size_t membersOf(const ControlGroup& group)
{
    return group.count == 0 ? 1 : static_cast<std::size_t>(group.count);
}

constexpr std::size_t totalMembers()
{
    std::size_t total = 0;
    for (const ControlGroup& group : kControlGroups)
        total += membersOf(group);
    return total;
}

static_assert(totalMembers() == kControlCount);

} // namespace

std::optional<std::size_t> controlSlot(ControlId id)
{
    std::size_t first = 0;
    for (const ControlGroup& group : kControlGroups) {
        if (group.name == id.name) {
            if (group.count == 0)
                return id.index == kNoIndex ? std::optional(first) : std::nullopt;
            if (id.index < 0 || id.index >= group.count)
                return std::nullopt;
            return first + static_cast<std::size_t>(id.index);
        }
        first += membersOf(group);
    }
    return std::nullopt;
}

ControlId controlAtSlot(std::size_t slot)
{
    assert(slot < kControlCount);
    for (const ControlGroup& group : kControlGroups) {
        const std::size_t members = membersOf(group);
        if (slot < members)
            return { group.name, group.count == 0 ? kNoIndex : static_cast<int>(slot) };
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
