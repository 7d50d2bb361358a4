#include "controlstate.h"

ControlState initialControlState(ControlId id)
{
    ControlState state;
    switch (id.name) {
    case ControlName::Label1:
        state.caption = kStepButtonCaptions.at(static_cast<std::size_t>(id.index));
        state.enabled = id.index == 0;
        break;
    case ControlName::Label2:
        state.visible = false;
        break;
    default:
        break;
    }
    return state;
}
