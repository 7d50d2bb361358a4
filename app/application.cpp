#include "app/application.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What Qt says while the application is built, held back until it is known whether a display
// could be opened: then it is passed on as it came, or dropped for the one line below.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> g_held;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt ends here when its platform plugin cannot start: no display, none reachable, or no
        // such platform. Nothing else in building the application is fatal.
        std::fputs("ueberlagerungssatz: needs a graphical display (X11 or Wayland), and none could "
                   "be opened\n",
            stderr);
        std::_Exit(EXIT_FAILURE);
    }
    g_held.push_back({ type, context.category, text });
}

} // namespace

std::unique_ptr<QApplication> createApplication()
{
    // Static: the application keeps a reference to the count and the list for its whole life.
    static int argc = 1;
    static char name[] = "ueberlagerungssatz";
    static char* argv[] = { name, nullptr };

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    g_held.clear();
    return application;
}
