/*
 * Lets the caller's function fill a QSaveFile, then commits it, and turns a failure to open, write
 * or commit into a message. The overload for bytes hands its own writer to the general one.
 */
#include "wholefile.h"

#include "texts.h"

#include <QIODevice>
#include <QSaveFile>

namespace {

QString problem(TextId text, const QString& path, const QString& reason)
{
    const std::string_view wording = textFor(text);
    return QString::fromUtf8(wording.data(), static_cast<qsizetype>(wording.size()))
        .replace(QLatin1String("{file}"), path)
        .replace(QLatin1String("{reason}"), reason);
}

} // namespace

std::optional<QString> writeWholeFile(
    const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    // Never straight into path, not even where no file can be made beside it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return problem(TextId::FileCannotCreate, path, file.errorString());
    if (!write(file)) {
        // Without a commit nothing replaces path, so a file already there keeps its content.
        file.cancelWriting();
        return problem(TextId::FileCannotWrite, path, file.errorString());
    }
    // Buffered data may fail to reach the disk only now, so success isn't known before this.
    if (!file.commit())
        return problem(TextId::FileCannotWrite, path, file.errorString());
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString& path, const std::string& content)
{
    return writeWholeFile(path, [&](QIODevice& file) {
        // A short write counts as failure, just as -1 does.
        return file.write(content.data(), static_cast<qint64>(content.size()))
            == static_cast<qint64>(content.size());
    });
}
