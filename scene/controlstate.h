#pragma once

#include "scene/controlid.h"
#include "scene/language.h"

#include <string>

// What the logic can change on a control. Every control starts in the state its row of the
// control table gives: only "Schritt 1" enabled, the source covers hidden, every value label
// empty.

struct ControlState
{
    std::string caption;
    bool enabled = true;
    bool visible = true;

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// The step buttons Label1(0..4).
inline constexpr int kStepButtonCount = membersOf(ControlName::Label1);

ControlState initialControlState(ControlId id, Language language);
