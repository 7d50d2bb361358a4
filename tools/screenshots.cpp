// ueberlagerungssatz-screenshots: renders the real window, once with the introduction and once
// with the worked example finished, into two PNG files of a folder. Used for the README.

#include "controltable.h"
#include "form1.h"
#include "layoutscale.h"
#include "randomsource.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <iostream>

namespace {

void clickButton(Form1& window, int index)
{
    const QPoint centre = originalPixels(controlRow({ ControlName::Label1, index }).rect()).center();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
}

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

    // The worked example: E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7).
    ScriptedSource source({ 0, 0.2, 0.4, 0.6, 0.7, 0.47, 0.4, 0.2 });
    Form1 window(source, ",");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (!save(window, folder, QStringLiteral("introduction.png")))
        return 1;

    const QPoint panelCentre = originalPixels(controlRow({ ControlName::Picture1 }).rect()).center();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, panelCentre);
    for (int button = 0; button < 4; ++button)
        clickButton(window, button);
    return save(window, folder, QStringLiteral("exercise.png")) ? 0 : 1;
}
