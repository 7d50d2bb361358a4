// ueberlagerungssatz-screenshots: renders the real window, once with the introduction and once
// with the worked example finished, into two PNG files of a folder. Used for the README.

#include "form1.h"
#include "layoutscale.h"
#include "randomsource.h"
#include "scripteddraws.h"
#include "windowclicks.h"

#include <QApplication>
#include <QDir>
#include <iostream>

namespace {

bool save(Form1& window, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (window.grab().save(path, "PNG"))
        return true;
    std::cerr << "ueberlagerungssatz-screenshots: cannot write " << path.toStdString() << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::cerr << "Usage: ueberlagerungssatz-screenshots FOLDER  (an existing folder)\n";
        return 2;
    }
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
    return save(window, folder, QStringLiteral("exercise.png")) ? 0 : 1;
}
