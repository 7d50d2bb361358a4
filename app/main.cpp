#include "accessibility.h"
#include "application.h"
#include "form1.h"
#include "qttext.h"
#include "randomsource.h"

#include <QLocale>

// No command line: whatever arguments the program is started with change nothing.
int main()
{
    const std::unique_ptr<QApplication> application = createApplication();
    QApplication::setApplicationName(qtText(TextId::ApplicationName));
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
