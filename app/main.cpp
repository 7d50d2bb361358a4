#include "accessibility.h"
#include "application.h"
#include "mainwindow.h"
#include "qttext.h"
#include "qttranslation.h"
#include "randomsource.h"

#include <QLocale>

// No command line: whatever arguments the program is started with change nothing.
int main()
{
    // The menu bar stays in the window on every desktop, so that the client area lies where it
    // always does under it, and a screen reader finds the menu with the window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const std::unique_ptr<QApplication> application = createApplication();
    installQtTranslation();
    QApplication::setApplicationName(qtText(TextId::ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.ueberlagerungssatz"));
    installAccessibility();

    SystemClock clock;
    ClockSeededSource source(clock);
    MainWindow window(source, QLocale::system().decimalPoint().toStdString());
    window.show();
    return QApplication::exec();
}
