#include "qtformsurface.h"

#include "captioned.h"

#include <QString>
#include <QWidget>
#include <cassert>

QtFormSurface::QtFormSurface(const std::array<QWidget*, kControlCount>& controls,
    const std::array<Captioned*, kControlCount>& captions)
    : m_controls(controls)
    , m_captions(captions)
{ }

QWidget* QtFormSurface::control(ControlId id) const
{
    const auto slot = controlSlot(id);
    assert(slot && m_controls[*slot]);
    return m_controls[*slot];
}

void QtFormSurface::SetCaption(ControlId id, const std::string& text)
{
    const auto slot = controlSlot(id);
    assert(slot && m_captions[*slot]);
    m_captions[*slot]->setCaption(QString::fromStdString(text));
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
