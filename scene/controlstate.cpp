/*
 * Builds a control's starting state from its table row, with the caption in the given language, or
 * empty without one.
 */
#include "scene/controlstate.h"

#include "scene/controltable.h"

ControlState initialControlState(ControlId id, Language language)
{
    const InitialState& initial = controlRow(id).initial;
    ControlState state;
    if (initial.caption)
        state.caption = textFor(*initial.caption, language);
    state.enabled = initial.enabled;
    state.visible = initial.visible;
    return state;
}
