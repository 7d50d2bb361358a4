#pragma once

#include "logic/randomsource.h"
#include "tools/windowclicks.h"
#include "ui/controllabel.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"
#include "ui/qtformsurface.h"
#include "ui/stepbutton.h"

#include <QImage>
#include <memory>
#include <vector>

// The real window, shown on the offscreen platform, with scripted draws.
class WindowFixture
{
public:
    explicit WindowFixture(std::vector<double> draws, int circuitNumber = 1)
        : m_source(std::move(draws))
        , m_window(
              std::make_unique<Form1>(m_source, localeOf(Language::German), nullptr, circuitNumber))
        , m_exposed(showAtOriginalSize(*m_window))
    { }

    Form1& window() { return *m_window; }
    bool exposed() const { return m_exposed; }

    ControlLabel* label(ControlName name, int index = kNoIndex) const
    {
        return qobject_cast<ControlLabel*>(m_window->control({ name, index }));
    }
    StepButton* button(int index) const
    {
        return qobject_cast<StepButton*>(m_window->control({ ControlName::Label1, index }));
    }

    // A real click at a point of the window, routed by Qt to whatever lies there.
    void clickAt(QPoint point) { ::clickAt(*m_window, point); }
    void doubleClickAt(QPoint point) { ::doubleClickAt(*m_window, point); }
    // Where the window's circuit shows the button, which may lie off its table row's place.
    void clickButton(int index) { clickAt(button(index)->geometry().center()); }
    void revealExercise() { doubleClickAt(controlCentre({ ControlName::Picture1 })); }

    QImage grab() const { return m_window->grab().toImage(); }

private:
    // The original size, even where the test screen is smaller than the scaled window.
    static bool showAtOriginalSize(Form1& window)
    {
        window.resize(kClientWidthPixels, kClientHeightPixels);
        return showExposed(window);
    }

    ScriptedSource m_source;
    std::unique_ptr<Form1> m_window;
    bool m_exposed = false;
};
