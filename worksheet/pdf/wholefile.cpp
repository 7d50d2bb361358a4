#include "worksheet/pdf/wholefile.h"

#include "logic/practicewording.h"
#include "scene/texts.h"

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's reason in the language: the usual ones each in words, any other by its number.
std::string reason(int error, Language language)
{
    switch (error) {
    case ENOSPC:
        return std::string(textFor(TextId::FileReasonNoSpace, language));
    case EDQUOT:
        return std::string(textFor(TextId::FileReasonQuota, language));
    case EACCES:
    case EPERM:
        return std::string(textFor(TextId::FileReasonNoPermission, language));
    case ENOENT:
        return std::string(textFor(TextId::FileReasonNoFolder, language));
    case EROFS:
        return std::string(textFor(TextId::FileReasonReadOnly, language));
    case EISDIR:
        return std::string(textFor(TextId::FileReasonIsFolder, language));
    case ENOTDIR:
        return std::string(textFor(TextId::FileReasonNotFolder, language));
    case ENAMETOOLONG:
        return std::string(textFor(TextId::FileReasonNameTooLong, language));
    case ELOOP:
        return std::string(textFor(TextId::FileReasonLinkLoop, language));
    case EIO:
        return std::string(textFor(TextId::FileReasonInputOutput, language));
    case EFBIG:
        return std::string(textFor(TextId::FileReasonTooLarge, language));
    case EBUSY:
    case ETXTBSY:
        return std::string(textFor(TextId::FileReasonInUse, language));
    default:
        return fillIn(
            textFor(TextId::FileReasonOther, language), { { "number", std::to_string(error) } });
    }
}

// Why no file can be made beside target. A folder that is there but makes no files, as the
// system's own under /proc, says there is no such file or folder all the same.
std::string creationReason(const std::string& target, int error, Language language)
{
    if (error == ENOENT) {
        const std::string folder = std::filesystem::path(target).parent_path().string();
        struct stat status
        { };
        if (stat(folder.empty() ? "." : folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            return std::string(textFor(TextId::FileReasonNoNewFiles, language));
    }
    return reason(error, language);
}

// In one pass, so that a file whose name holds "{reason}" is named as it is.
std::string problem(TextId text, const std::string& path, const std::string& why, Language language)
{
    return fillIn(textFor(text, language), { { "file", path }, { "reason", why } });
}

std::string problem(TextId text, const std::string& path, int error, Language language)
{
    return problem(text, path, reason(error, language), language);
}

// Where a file written to path lands: path itself, or the file its symbolic links lead to, which
// need not be there yet. Nothing, with the reason in error, for a chain of links without end.
std::optional<std::string> landing(const std::string& path, int& error)
{
    // As many links in a row as the system itself follows.
    constexpr int kMostLinks = 40;
    std::string target = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status
        { };
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            return target;
        link.resize(static_cast<std::size_t>(length));
        const std::filesystem::path linked(link);
        target = linked.is_absolute()
            ? link
            : (std::filesystem::path(target).parent_path() / linked).string();
    }
    error = ELOOP;
    return std::nullopt;
}

// A file yet to come, named by its folder's canonical path and its own name; the path as it is
// where the folder cannot be resolved.
std::string comingFileName(const std::string& path)
{
    const std::filesystem::path file(path);
    std::string folder = file.parent_path().empty() ? "." : file.parent_path().string();
    char* canonical = realpath(folder.c_str(), nullptr);
    if (!canonical)
        return std::filesystem::absolute(file).lexically_normal().string();
    folder = canonical;
    std::free(canonical);
    return folder + "/" + file.filename().string();
}

// Writes all of bytes to the descriptor; 0, or the system's reason.
int writeAll(int descriptor, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

// The writer's process of a file this program writes beside its target, named
// .NAME.PID-NUMBER.tmp; nothing for a name of any other form.
std::optional<pid_t> writerOf(std::string_view name)
{
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kEnd))
        return std::nullopt;
    name.remove_suffix(kEnd.size());
    const std::size_t dash = name.rfind('-');
    const std::size_t dot = name.rfind('.', dash);
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0
        || !digits(name.substr(dash + 1)) || name.size() - dash - 1 > 6
        || !digits(name.substr(dot + 1, dash - dot - 1)) || dash - dot - 1 > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(dot + 1, dash - dot - 1))));
}

// A writer killed mid-write (kill -9, a power cut) leaves its file beside the target. The next
// write into the folder removes every such file of this user's whose writer is gone and that
// nobody has touched for ten minutes; a writer that still runs keeps its own. The age guards a
// writer on another machine that shares the folder (a home folder over the network, say), whose
// process number means nothing here: a whole write takes far less than a second.
void removeLeftovers(const std::string& folder)
{
    constexpr time_t kStaleAfterSeconds = 10 * 60;
    const time_t staleBefore = time(nullptr) - kStaleAfterSeconds;
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    const int folderDescriptor = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::optional<pid_t> writer = writerOf(entry->d_name);
        if (!writer || *writer <= 0 || kill(*writer, 0) == 0 || errno != ESRCH)
            continue;
        struct stat status
        { };
        if (fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid == geteuid()
            && status.st_mtime < staleBefore)
            unlinkat(folderDescriptor, entry->d_name, 0);
    }
    closedir(listing);
}

// A new file beside target under a name of its own, open for writing; its name goes to name.
int createBeside(const std::string& target, mode_t mode, std::string& name)
{
    const std::filesystem::path file(target);
    const std::filesystem::path folder = file.parent_path();
    std::random_device seed;
    std::mt19937 draw(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string own = "." + file.filename().string() + "." + std::to_string(getpid())
            + "-" + std::to_string(draw() % 1000000) + ".tmp";
        name = (folder / own).string();
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

std::optional<std::string> targetProblem(const std::string& path, Language language)
{
    int error = 0;
    const std::optional<std::string> target = landing(path, error);
    if (!target)
        return problem(TextId::FileCannotCreate, path, error, language);
    struct stat status
    { };
    if (stat(target->c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return problem(TextId::FileCannotCreate, path, EISDIR, language);
    return problem(TextId::FileNotRegular, path, 0, language);
}

bool sameTargetFile(const std::string& a, const std::string& b)
{
    int error = 0;
    const std::optional<std::string> first = landing(a, error);
    const std::optional<std::string> second = landing(b, error);
    if (!first || !second)
        return a == b;
    struct stat one
    { };
    struct stat other
    { };
    const bool firstThere = stat(first->c_str(), &one) == 0;
    const bool secondThere = stat(second->c_str(), &other) == 0;
    if (firstThere && secondThere)
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    if (firstThere || secondThere)
        return false;
    return comingFileName(*first) == comingFileName(*second);
}

std::optional<std::string> writeWholeFile(
    const std::string& path, const std::function<bool(QIODevice&)>& write, Language language)
{
    if (auto refused = targetProblem(path, language))
        return refused;
    int error = 0;
    const std::string target = *landing(path, error);

    // All of it in memory first: whatever fails then has not touched the disk.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return problem(TextId::FileCannotWrite, path, ENOMEM, language);
    }

    // A file that is there keeps its permission bits and, where the system allows, its owner; a
    // new one is made as any program makes one, 0666 less the umask. The file being written is
    // for its writer alone until it takes the target's place.
    struct stat existing
    { };
    const bool replaces = stat(target.c_str(), &existing) == 0;
    if (replaces && access(target.c_str(), W_OK) != 0)
        return problem(TextId::FileCannotCreate, path, errno, language);
    removeLeftovers(std::filesystem::path(target).parent_path().string());
    std::string own;
    const int descriptor = createBeside(target, replaces ? 0600 : 0666, own);
    if (descriptor < 0)
        return problem(
            TextId::FileCannotCreate, path, creationReason(target, errno, language), language);

    error = writeAll(descriptor, bytes);
    if (error == 0 && replaces) {
        // Only the superuser may give a file away; anyone else's copy stays their own.
        const bool othersFile = existing.st_uid != geteuid() || existing.st_gid != getegid();
        if (othersFile && fchown(descriptor, existing.st_uid, existing.st_gid) != 0)
            errno = 0;
        if (fchmod(descriptor, existing.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0 && fsync(descriptor) != 0)
        error = errno;
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(own.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(own.c_str());
        return problem(TextId::FileCannotWrite, path, error, language);
    }
    // The new name on the disk too; a folder that cannot say so has the file all the same.
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int folderDescriptor
        = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0) {
        if (fsync(folderDescriptor) != 0)
            errno = 0;
        close(folderDescriptor);
    }
    return std::nullopt;
}

std::optional<std::string> writeWholeFile(
    const std::string& path, const std::string& content, Language language)
{
    return writeWholeFile(
        path,
        [&](QIODevice& file) {
            return file.write(content.data(), static_cast<qint64>(content.size()))
                == static_cast<qint64>(content.size());
        },
        language);
}
