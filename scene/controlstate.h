#pragma once

#include "controlid.h"

#include <array>
#include <string>
#include <string_view>

// What the logic can change on a control, and the state every control starts in when the window
// is created: only "Schritt 1" enabled, the source covers hidden, every value label empty.

struct ControlState
{
    std::string caption;
    bool enabled = true;
    bool visible = true;

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

inline constexpr int kStepButtonCount = 5;

inline constexpr std::array<std::string_view, kStepButtonCount> kStepButtonCaptions {
    "Schritt 1",
    "Schritt 2",
    "Schritt 3",
    "Gesamt",
    "Wiederholen",
};

ControlState initialControlState(ControlId id);
