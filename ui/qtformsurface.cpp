#include "qtformsurface.h"

#include "controllabel.h"

#include <QString>
#include <cassert>

QtFormSurface::QtFormSurface(const std::array<QWidget*, kControlCount>& controls)
    : m_controls(controls)
{ }

QWidget* QtFormSurface::control(ControlId id) const
{
    const auto slot = controlSlot(id);
    assert(slot && m_controls[*slot]);
    return m_controls[*slot];
}

void QtFormSurface::SetCaption(ControlId id, const std::string& text)
{
    auto* label = qobject_cast<ControlLabel*>(control(id));
    assert(label);
    label->setCaption(QString::fromStdString(text));
}

void QtFormSurface::SetEnabled(ControlId id, bool enabled)
{
    control(id)->setEnabled(enabled);
}

void QtFormSurface::SetVisible(ControlId id, bool visible)
{
    control(id)->setVisible(visible);
}
