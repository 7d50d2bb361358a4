#include "app/application.h"
#include "drawing/qttext.h"
#include "logic/randomsource.h"
#include "ui/accessibility.h"
#include "ui/mainwindow.h"
#include "ui/qttranslation.h"
#include "ui/smallscale.h"

#include <QLocale>
#include <cstdlib>

// No command line: whatever arguments the program is started with change nothing.
int main()
{
    // The menu bar stays in the window on every desktop, so that the client area lies where it
    // always does under it, and a screen reader finds the menu with the window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    const double openingZoom = takeScaleFactorBelowOne();
    const std::unique_ptr<QApplication> application = createApplication();
    // The language the environment asks for; the numbers as the system writes them.
    const Language language = preferredLanguage(environmentLanguageTags([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    }));
    installQtTranslation(language);
    QApplication::setApplicationName(qtText(TextId::ApplicationName, language));
    QApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.ueberlagerungssatz"));
    installAccessibility();

    SystemClock clock;
    ClockSeededSource source(clock);
    MainWindow window(
        source, { language, QLocale::system().decimalPoint().toStdString() }, openingZoom);
    window.show();
    return QApplication::exec();
}
