#pragma once

#include "controlid.h"

#include <string>

// The only way the logic changes the window. Texts are UTF-8; a carriage return (code 13) is the
// only line break. Every operation takes effect at once and cannot fail.
class FormSurface
{
public:
    virtual ~FormSurface() = default;

    virtual void SetCaption(ControlId id, const std::string& text) = 0;
    virtual void SetEnabled(ControlId id, bool enabled) = 0;
    virtual void SetVisible(ControlId id, bool visible) = 0;
};
