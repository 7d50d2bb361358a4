/*
 * Picks the face to request from a preference list, matching names without regard to case, and
 * keeps the answer for the rest of the run.
 */
#include "drawing/fontfamilies.h"

#include <QFontDatabase>
#include <map>

const QStringList& installedFamily(const QStringList& preferred)
{
    static std::map<QStringList, QStringList> decided;
    auto found = decided.find(preferred);
    if (found == decided.end()) {
        const QStringList installed = QFontDatabase::families();
        QStringList choice = preferred;
        for (const QString& family : preferred) {
            if (installed.contains(family, Qt::CaseInsensitive)) {
                choice = { family };
                break;
            }
        }
        found = decided.emplace(preferred, choice).first;
    }
    // Map nodes stay put, so this reference remains valid as other lists are added.
    return found->second;
}
