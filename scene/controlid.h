#pragma once

#include "scene/exerciseshape.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Names one control of the window: a control name plus, for the indexed groups, an index.
// The logic addresses the window only through these.

enum class ControlName {
    Picture1,
    Label3,
    text1,
    cli1,
    cli2,
    cli3,
    clr,
    Line1,
    Label2,
    Label1,
    cle,
    // The self-check mode's own: the short-circuit line over the current source, which the
    // demonstration never shows, and the components' names beside their values.
    Line2,
    clrName,
    cleName,
};

// How many control names there are: cleName stays the last.
inline constexpr std::size_t kControlNameCount = static_cast<std::size_t>(ControlName::cleName) + 1;

// The result table's columns I1, I2 and I3, each a group of labels with a row each.
inline constexpr std::array<ControlName, kCurrentCount> kCurrentColumns { ControlName::cli1,
    ControlName::cli2, ControlName::cli3 };

inline constexpr int kNoIndex = -1;

struct ControlId
{
    ControlName name;
    int index = kNoIndex;

    friend constexpr bool operator==(const ControlId&, const ControlId&) = default;
};

// Every control group of the window with its number of members; an unindexed control counts 1.
struct ControlGroup
{
    ControlName name;
    std::string_view text;
    int count; // 0 for an unindexed control
};

inline constexpr std::array<ControlGroup, kControlNameCount> kControlGroups { {
    { ControlName::Picture1, "Picture1", 0 },
    { ControlName::Label3, "Label3", 0 },
    { ControlName::text1, "text1", 0 },
    { ControlName::cli1, "cli1", kStepCount },
    { ControlName::cli2, "cli2", kStepCount },
    { ControlName::cli3, "cli3", kStepCount },
    { ControlName::clr, "clr", kResistorCount },
    { ControlName::Line1, "Line1", kSourceCount - 1 }, // over the voltage sources
    { ControlName::Label2, "Label2", kSourceCount },
    { ControlName::Label1, "Label1", kStepCount + 1 }, // the steps, then "Wiederholen"
    { ControlName::cle, "cle", kSourceCount },
    { ControlName::Line2, "Line2", 0 },
    { ControlName::clrName, "clrName", kResistorCount },
    { ControlName::cleName, "cleName", kSourceCount },
} };

// A row for every name, in the enum's order.
static_assert([] {
    for (std::size_t i = 0; i < kControlGroups.size(); ++i) {
        if (kControlGroups[i].name != static_cast<ControlName>(i) || kControlGroups[i].text.empty())
            return false;
    }
    return true;
}());

constexpr std::size_t membersOf(const ControlGroup& group)
{
    return group.count == 0 ? 1 : static_cast<std::size_t>(group.count);
}

inline constexpr std::size_t kControlCount = [] {
    std::size_t total = 0;
    for (const ControlGroup& group : kControlGroups)
        total += membersOf(group);
    return total;
}();

// How many controls a group has: 1 for an unindexed control.
constexpr int membersOf(ControlName name)
{
    for (const ControlGroup& group : kControlGroups) {
        if (group.name == name)
            return static_cast<int>(membersOf(group));
    }
    return 0;
}

// Position of a control in a dense array of all controls, or nothing for an id that names no
// control (an index outside its group, or an index on an unindexed control).
constexpr std::optional<std::size_t> controlSlot(ControlId id)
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

// The control whose slot is given; slot must be below kControlCount.
ControlId controlAtSlot(std::size_t slot);

// "text1", "clr(2)".
std::string controlIdText(ControlId id);
