// ueberlagerungssatz-screenshots: renders the real window into PNG files of a folder: the client
// area with the introduction, the worked example finished, and the whole window in the
// self-check mode with a checked step. Used for the README.

#include "answerfield.h"
#include "form1.h"
#include "layoutscale.h"
#include "mainwindow.h"
#include "randomsource.h"
#include "scripteddraws.h"
#include "windowclicks.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <iostream>

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name)
{
    // Texts set just now are laid out in the event loop's next round.
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (window.grab().save(path, "PNG"))
        return true;
    std::cerr << "ueberlagerungssatz-screenshots: cannot write " << path.toStdString() << '\n';
    return false;
}

// Step 1 of the worked example checked with the sign of I2 wrong: 12; 2,59; -9,41 typed and
// Enter pressed, as a student does it with the keyboard.
bool saveCheckedStep(const QDir& folder)
{
    // The worked example once for the start and once more for the new exercise the change of
    // mode draws.
    const std::vector<double> once = workedExampleDraws();
    std::vector<double> draws = once;
    draws.insert(draws.end(), once.begin(), once.end());
    ScriptedSource source(draws);
    MainWindow window(source, ",");
    // The client area at its original size under the menu bar, even where the screen is smaller.
    window.resize(kClientWidthPixels, kClientHeightPixels + window.menuBar()->minimumHeight());
    if (!showExposed(window))
        return false;
    Form1& form = window.form();
    doubleClickAt(form, controlCentre({ ControlName::Picture1 }));
    window.modeAction(ExerciseMode::Practice)->trigger();
    clickAt(form, controlCentre({ ControlName::Label1, 0 }));
    for (const char* answer : { "12\t", "2,59\t", "-9,41" })
        typeKeys(window, QString::fromUtf8(answer));
    pressEnter(window);
    return save(window, folder, QStringLiteral("selfcheck.png"));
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
    Form1 window(source, ",");
    if (!showExposed(window)) {
        std::cerr << "ueberlagerungssatz-screenshots: the window was never shown\n";
        return 1;
    }
    if (!save(window, folder, QStringLiteral("introduction.png")))
        return 1;

    doubleClickAt(window, controlCentre({ ControlName::Picture1 }));
    for (int button = 0; button < 4; ++button)
        clickAt(window, controlCentre({ ControlName::Label1, button }));
    if (!save(window, folder, QStringLiteral("exercise.png")))
        return 1;
    if (!saveCheckedStep(folder)) {
        std::cerr << "ueberlagerungssatz-screenshots: the self-check window was never shown\n";
        return 1;
    }
    return 0;
}
