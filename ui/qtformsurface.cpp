#include "qtformsurface.h"

#include "controllabel.h"
#include "stepbutton.h"

#include <QString>
#include <cassert>

QString captionOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const StepButton*>(control))
        return button->caption();
    if (const auto* label = qobject_cast<const ControlLabel*>(control))
        return label->caption();
    return {};
}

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
    const QString caption = QString::fromStdString(text);
    QWidget* widget = control(id);
    if (auto* button = qobject_cast<StepButton*>(widget)) {
        button->setCaption(caption);
        return;
    }
    auto* label = qobject_cast<ControlLabel*>(widget);
    assert(label);
    label->setCaption(caption);
}

void QtFormSurface::SetEnabled(ControlId id, bool enabled)
{
    control(id)->setEnabled(enabled);
}

void QtFormSurface::SetVisible(ControlId id, bool visible)
{
    control(id)->setVisible(visible);
}

void QtFormSurface::SetMode(ExerciseMode) { }

void QtFormSurface::OpenAnswerField(ControlId, const std::string&) { }

void QtFormSurface::CloseAnswerField(ControlId) { }

void QtFormSurface::SetAnswerMark(ControlId, AnswerMark) { }

void QtFormSurface::SetFeedback(const std::string&) { }

void QtFormSurface::SetWorkedSolution(const std::string&) { }

void QtFormSurface::SetPracticeEnabled(PracticeButton, bool) { }
