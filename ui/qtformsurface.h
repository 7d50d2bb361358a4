#pragma once

#include "formsurface.h"

#include <array>

class QString;
class QWidget;

// The caption a label or step button shows; empty for other controls. For tests and tools.
QString captionOf(const QWidget* control);

// The logic's FormSurface over the real controls of Form1, addressed by their ControlId.
class QtFormSurface : public FormSurface
{
public:
    explicit QtFormSurface(const std::array<QWidget*, kControlCount>& controls);

    void SetCaption(ControlId id, const std::string& text) override;
    void SetEnabled(ControlId id, bool enabled) override;
    void SetVisible(ControlId id, bool visible) override;

private:
    QWidget* control(ControlId id) const;

    const std::array<QWidget*, kControlCount>& m_controls;
};
