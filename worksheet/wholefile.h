#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QIODevice;

// Writes a file that appears whole or not at all: write fills a file beside path under another
// name, which replaces path only when write succeeded and everything reached the disk. Nothing,
// or a German message saying why the file could not be written.
std::optional<QString> writeWholeFile(
    const QString& path, const std::function<bool(QIODevice&)>& write);

// The same for a file of the given bytes.
std::optional<QString> writeWholeFile(const QString& path, const std::string& content);
