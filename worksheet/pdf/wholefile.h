#pragma once

#include "scene/language.h"

#include <functional>
#include <optional>
#include <string>

class QIODevice;

// Files that appear whole or not at all, for the worksheet's PDF and the Moodle quiz of the
// desktop and of the worksheet tool. A path that is a symbolic link stands for the file the link
// points to, followed through every link: that file is written, and the link stays as it is.
// A path is the bytes the system is given, whether or not they are UTF-8, and a message names the
// file by those bytes, for its reader to escape. Every message is in the language asked for, the
// system's reason among them.

// Nothing, or why path is no place for such a file: it names something that is not a regular
// file (a folder, a device, a named pipe, a socket), which is left as it is.
std::optional<std::string> targetProblem(const std::string& path, Language language);

// Whether two paths name one file, however they spell it: "x" and "./x", a relative and an
// absolute path, a symbolic link and its target, two hard links. Files that are there are
// compared by device and inode, files yet to come by their folder's canonical path and name.
bool sameTargetFile(const std::string& a, const std::string& b);

// Writes a file: write fills it in memory, then the bytes go to a file beside the target under
// another name, which takes the target's place only when every byte reached the disk. A file it
// replaces keeps its permission bits (and, where allowed, its owner); a new one gets 0666 less
// the umask. Nothing, or a message saying why the file could not be written.
std::optional<std::string> writeWholeFile(
    const std::string& path, const std::function<bool(QIODevice&)>& write, Language language);

// The same for a file of the given bytes.
std::optional<std::string> writeWholeFile(
    const std::string& path, const std::string& content, Language language);
