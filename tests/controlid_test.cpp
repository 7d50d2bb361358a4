/*
 * Checks that slots and control ids map onto each other one to one, how an id is written as text,
 * and what state each control starts in. The mapping test and the state test both walk the slots
 * from 0 up to kControlCount, so they take in each control that has a slot.
 */
#include "scene/controlid.h"
#include "scene/controlstate.h"
#include "tests/instructiontexts.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ControlId, EverySlotNamesOneControlAndBack)
{
    // Two slots whose ids print alike would leave this set smaller than kControlCount.
    std::set<std::string> names;
    for (std::size_t slot = 0; slot < kControlCount; ++slot) {
        const ControlId id = controlAtSlot(slot);
        ASSERT_EQ(controlSlot(id), slot) << controlIdText(id);
        names.insert(controlIdText(id));
    }
    EXPECT_EQ(names.size(), kControlCount);
}

TEST(ControlId, IdsOutsideTheirGroupNameNoControl)
{
    // clr ends at index 4, as the last check confirms, so 5 is one past the end. text1 takes no
    // index, so even 0 names nothing.
    EXPECT_FALSE(controlSlot({ ControlName::clr, 5 }));
    EXPECT_FALSE(controlSlot({ ControlName::Label1, -1 }));
    EXPECT_FALSE(controlSlot({ ControlName::text1, 0 }));
    EXPECT_TRUE(controlSlot({ ControlName::clr, 4 }));
}

TEST(ControlId, TextIsNamePlusIndexInParentheses)
{
    EXPECT_EQ(controlIdText({ ControlName::text1 }), "text1");
    EXPECT_EQ(controlIdText({ ControlName::cli2, 3 }), "cli2(3)");
    EXPECT_EQ(controlIdText({ ControlName::Picture1 }), "Picture1");
}

// The names the worked solutions give the components.
constexpr const char* kResistorNames[] { "R0", "R1", "R2", "R3", "R4" };
constexpr const char* kSourceNames[] { "Iq", "Uq1", "Uq2" };

TEST(ControlState, OnlySchritt1StartsEnabledAndTheCoversStartHidden)
{
    for (std::size_t slot = 0; slot < kControlCount; ++slot) {
        const ControlId id = controlAtSlot(slot);
        const ControlState state = initialControlState(id, Language::German);
        const bool isButton = id.name == ControlName::Label1;
        // What only the self-check mode shows starts hidden, with the covers.
        const bool isName = id.name == ControlName::clrName || id.name == ControlName::cleName;
        const bool startsHidden
            = id.name == ControlName::Label2 || id.name == ControlName::Line2 || isName;
        // Controls other than Label1 start enabled, the hidden ones too; of the Label1 buttons
        // only index 0 does.
        EXPECT_EQ(state.enabled, !isButton || id.index == 0) << controlIdText(id);
        EXPECT_EQ(state.visible, !startsHidden) << controlIdText(id);
        // Used only to look up the three caption tables, in the branches for indexed groups; a
        // negative index would turn into a huge number here.
        const auto index = static_cast<std::size_t>(id.index);
        if (isButton)
            EXPECT_EQ(state.caption, kStepButtonCaptions[index]);
        else if (id.name == ControlName::clrName)
            EXPECT_EQ(state.caption, kResistorNames[index]);
        else if (id.name == ControlName::cleName)
            EXPECT_EQ(state.caption, kSourceNames[index]);
        else
            EXPECT_EQ(state.caption, "") << controlIdText(id);
    }
}

} // namespace
