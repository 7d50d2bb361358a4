#pragma once

#include "logic/randomsource.h"
#include "tools/windowclicks.h"
#include "ui/answerfield.h"
#include "ui/form1.h"
#include "ui/mainwindow.h"
#include "ui/practicepanel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

// The program's whole window, shown on the offscreen platform, with scripted draws, worked by
// real mouse clicks and key presses.
class MainWindowFixture
{
public:
    explicit MainWindowFixture(std::vector<double> draws, Language language = Language::German)
        : MainWindowFixture(std::move(draws), localeOf(language))
    { }

    // With the decimal separator a system's locale gives.
    MainWindowFixture(std::vector<double> draws, Locale locale)
        : m_source(std::move(draws))
        , m_window(std::make_unique<MainWindow>(m_source, std::move(locale)))
        , m_exposed(showExposed(*m_window))
    {
        // Active, as the window a student types into is: only there does the focus show.
        m_window->activateWindow();
        m_active = QTest::qWaitForWindowActive(m_window.get());
    }

    MainWindow& window() { return *m_window; }
    Form1& form() { return m_window->form(); }
    Exercise& exercise() { return m_window->exercise(); }
    bool exposed() const { return m_exposed && m_active; }

    void revealExercise() { doubleClickAt(form(), controlCentre({ ControlName::Picture1 })); }
    void clickButton(int index) { clickAt(form(), controlCentre({ ControlName::Label1, index })); }
    void choose(ExerciseMode mode)
    {
        m_window->modeAction(mode)->trigger();
        settle();
    }

    AnswerField* field(ControlName column, int row) const
    {
        return m_window->form().answerField({ column, row });
    }
    PracticePanel& panel() const { return *m_window->practicePanel(); }

    // The size of the area below the menu bar: the client area and the panel beside it.
    QSize centralSize() const { return m_window->centralWidget()->size(); }

    QWidget* focus() const { return m_window->focusWidget(); }
    // Keys as typed, to whatever has the keyboard focus.
    // A character beyond ASCII comes as a keyboard layout gives it: a key event with its text.
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(focusOrWindow(), c.toLatin1());
            else
                QTest::sendKeyEvent(
                    QTest::Click, focusOrWindow(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void press(Qt::Key key) { QTest::keyClick(focusOrWindow(), key); }
    void settle() { QApplication::processEvents(); }

    QImage grab() const { return m_window->grab().toImage(); }

private:
    QWidget* focusOrWindow()
    {
        QWidget* focus = m_window->focusWidget();
        return focus != nullptr ? focus : m_window.get();
    }

    ScriptedSource m_source;
    std::unique_ptr<MainWindow> m_window;
    bool m_exposed = false;
    bool m_active = false;
};
