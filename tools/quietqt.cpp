/*
 * Filters Qt's messages by type, passing those it keeps to the handler it replaced.
 */
#include "tools/quietqt.h"

#include <QtGlobal>

namespace {

QtMessageHandler g_previous = nullptr;

void dropRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        g_previous(type, context, text);
}

} // namespace

void keepQtQuiet()
{
    // Qt returns its default handler here if no other was installed.
    g_previous = qInstallMessageHandler(dropRemarks);
}
