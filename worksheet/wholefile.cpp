#include "wholefile.h"

#include <QIODevice>
#include <QSaveFile>

std::optional<QString> writeWholeFile(
    const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    // Never straight into path, not even where no file can be made beside it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei %1 lässt sich nicht anlegen: %2")
            .arg(path, file.errorString());
    if (!write(file)) {
        file.cancelWriting();
        return QStringLiteral("Die Datei %1 lässt sich nicht schreiben: %2")
            .arg(path, file.errorString());
    }
    if (!file.commit())
        return QStringLiteral("Die Datei %1 lässt sich nicht schreiben: %2")
            .arg(path, file.errorString());
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const std::string& content)
{
    return writeWholeFile(path, [&](QIODevice& file) {
        return file.write(content.data(), static_cast<qint64>(content.size()))
            == static_cast<qint64>(content.size());
    });
}
