// ueberlagerungssatz-screenshots: renders the real window into PNG files of a folder: the client
// area with the introduction, the worked example finished, and the whole window in the
// self-check mode with a checked replacement of the idle sources and with a checked step. Used
// for the README.

#include "logic/randomsource.h"
#include "tools/scripteddraws.h"
#include "tools/windowclicks.h"
#include "ui/answerfield.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"
#include "ui/mainwindow.h"
#include "ui/practicepanel.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <iostream>

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name)
{
    // The pictures show the window, not where the keyboard is: a focus frame would stand out in
    // the introduction and be compared with the page's drawing.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // Texts set just now are laid out in the event loop's next round.
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (window.grab().save(path, "PNG"))
        return true;
    std::cerr << "ueberlagerungssatz-screenshots: cannot write " << path.toStdString() << '\n';
    return false;
}

// The whole window in the self-check mode on the worked example, at step 1 with the client area
// at its original size under the menu bar, even where the screen is smaller.
class SelfCheckWindow
{
public:
    SelfCheckWindow()
        : m_source(twice(workedExampleDraws()))
        , m_window(m_source, localeOf(Language::German))
    {
        m_window.resize(
            kClientWidthPixels, kClientHeightPixels + m_window.menuBar()->minimumHeight());
        m_shown = showExposed(m_window);
        if (!m_shown)
            return;
        doubleClickAt(form(), controlCentre({ ControlName::Picture1 }));
        m_window.modeAction(ExerciseMode::Practice)->trigger();
        clickAt(form(), controlCentre({ ControlName::Label1, 0 }));
    }

    bool shown() const { return m_shown; }
    MainWindow& window() { return m_window; }
    Form1& form() { return m_window.form(); }
    // A click on a source's place: once a short circuit, twice an open circuit.
    void clickSource(int source, int times)
    {
        for (int i = 0; i < times; ++i)
            clickAt(form(), controlCentre({ ControlName::Label2, source }));
    }
    void check()
    {
        QPushButton* button = m_window.practicePanel()->button(PracticeButton::Check);
        clickAt(*button, button->rect().center());
    }

private:
    // The worked example once for the start and once more for the new exercise the change of
    // mode draws.
    static std::vector<double> twice(std::vector<double> draws)
    {
        const std::vector<double> once = draws;
        draws.insert(draws.end(), once.begin(), once.end());
        return draws;
    }

    ScriptedSource m_source;
    MainWindow m_window;
    bool m_shown = false;
};

// Step 1's replacement checked with voltage source 1 opened and voltage source 2 short-circuited,
// chosen by the mouse.
bool saveCheckedReplacement(const QDir& folder)
{
    SelfCheckWindow window;
    if (!window.shown())
        return false;
    window.clickSource(1, 2);
    window.clickSource(2, 1);
    window.check();
    return save(window.window(), folder, QStringLiteral("selfcheck-replacement.png"));
}

// Step 1 of the worked example checked with the sign of I2 wrong, after the right replacement:
// 12; 2,59; -9,41 typed and Enter pressed, as a student does it with the keyboard.
bool saveCheckedStep(const QDir& folder)
{
    SelfCheckWindow window;
    if (!window.shown())
        return false;
    window.clickSource(1, 1);
    window.clickSource(2, 1);
    window.check();
    for (const char* answer : { "12\t", "2,59\t", "-9,41" })
        typeKeys(window.window(), QString::fromUtf8(answer));
    pressEnter(window.window());
    return save(window.window(), folder, QStringLiteral("selfcheck.png"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::cerr << "Usage: ueberlagerungssatz-screenshots FOLDER  (an existing folder)\n";
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    ScriptedSource source(workedExampleDraws());
    Form1 window(source, localeOf(Language::German));
    if (!showExposed(window)) {
        std::cerr << "ueberlagerungssatz-screenshots: the window was never shown\n";
        return 1;
    }
    if (!save(window, folder, QStringLiteral("introduction.png")))
        return 1;

    doubleClickAt(window, controlCentre({ ControlName::Picture1 }));
    for (int button = 0; button < kStepCount; ++button)
        clickAt(window, controlCentre({ ControlName::Label1, button }));
    if (!save(window, folder, QStringLiteral("exercise.png")))
        return 1;
    if (!saveCheckedReplacement(folder) || !saveCheckedStep(folder)) {
        std::cerr << "ueberlagerungssatz-screenshots: the self-check window was never shown\n";
        return 1;
    }
    return 0;
}
