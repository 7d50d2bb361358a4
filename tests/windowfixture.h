#pragma once

#include "controllabel.h"
#include "controltable.h"
#include "form1.h"
#include "layoutscale.h"
#include "qtformsurface.h"
#include "randomsource.h"
#include "stepbutton.h"

#include <QImage>
#include <QTest>
#include <memory>
#include <vector>

// The real window, shown on the offscreen platform, with scripted draws.
class WindowFixture
{
public:
    explicit WindowFixture(std::vector<double> draws)
        : m_source(std::move(draws))
        , m_window(std::make_unique<Form1>(m_source, ","))
    {
        // The original size, even where the test screen is smaller than the scaled window.
        m_window->resize(kClientWidthPixels, kClientHeightPixels);
        m_window->show();
        m_exposed = QTest::qWaitForWindowExposed(m_window.get());
    }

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

    static QPoint centreOf(ControlId id) { return originalPixels(controlRow(id).rect()).center(); }

    // A real click at a point of the window, routed by Qt to whatever lies there.
    void clickAt(QPoint point)
    {
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, point);
    }
    void doubleClickAt(QPoint point)
    {
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, point);
    }
    void clickButton(int index) { clickAt(centreOf({ ControlName::Label1, index })); }
    void revealExercise() { doubleClickAt(centreOf({ ControlName::Picture1 })); }

    QImage grab() const { return m_window->grab().toImage(); }

private:
    ScriptedSource m_source;
    std::unique_ptr<Form1> m_window;
    bool m_exposed = false;
};
