#include "accessibility.h"
#include "form1.h"
#include "randomsource.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Überlagerungssatz"));
    QApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.ueberlagerungssatz"));
    installAccessibility();

    SystemClock clock;
    ClockSeededSource source(clock);
    Form1 window(source, QLocale::system().decimalPoint().toStdString());
    window.show();
    return QApplication::exec();
}
