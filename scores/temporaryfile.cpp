/*
 * Creates a file beside a target and later renames it over that target. The constructor opens the
 * file, without a name if O_TMPFILE works and otherwise under a generated one; the caller writes
 * through fd(), and ReplaceTarget links an unnamed file, closes it and renames it. m_name ties the
 * steps together: while it is filled, the destructor unlinks that name. RemoveLeftovers needs no
 * object and recognises the same name pattern in the folder.
 */
#include "scores/temporaryfile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sumstack::scores {

namespace {

    // A bare file name has an empty parent path, which cannot be opened as a folder, so it becomes
    // ".".
    std::filesystem::path FolderOf(const std::filesystem::path& target)
    {
        const std::filesystem::path folder = target.parent_path();
        return folder.empty() ? std::filesystem::path(".") : folder;
    }

    std::string LeftoverPrefix(const std::filesystem::path& target)
    {
        return target.filename().string() + ".tmp";
    }

    // The process id in "<prefix><pid>-<n>" or "<prefix><pid>-u<n>", or 0 when the name
    // is not of that form.
    pid_t LeftoverPid(const std::string& name, const std::string& prefix)
    {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            return 0;
        const std::size_t start = prefix.size();
        const std::size_t dash = name.find_first_not_of("0123456789", start);
        // At most nine digits are taken, so the number fits a 32-bit pid_t. With prefix "a.tmp",
        // the name "a.tmp123-u4" gives start 5 and dash 8, hence 123.
        if (dash == start || dash == std::string::npos || dash - start > 9 || name[dash] != '-')
            return 0;
        const std::string counter = name.substr(dash + 1);
        const std::size_t digits = counter.starts_with('u') ? 1 : 0;
        // Refuses a name that ends right after "-" or "-u".
        if (counter.size() <= digits
            || counter.find_first_not_of("0123456789", digits) != std::string::npos)
            return 0;
        return static_cast<pid_t>(std::atol(name.substr(start, dash - start).c_str()));
    }

} // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target, Kind kind)
    : m_target(target)
{
    if (kind == Kind::Unnamed && OpenUnnamed())
        return;
    OpenNamed();
}

TemporaryFile::~TemporaryFile()
{
    if (!m_name.empty())
        ::unlink(m_name.c_str());
}

bool TemporaryFile::OpenUnnamed()
{
    // The folder must be the target's own, since linkat and rename cannot cross file systems.
    const int fd = ::open(FolderOf(m_target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    m_file = FileHandle(fd);
    m_unnamed = true;
    return true;
}

void TemporaryFile::OpenNamed()
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = m_target;
        name += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        // O_EXCL makes a taken name fail with EEXIST instead of opening another save's file; the
        // next attempt uses a higher counter.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_file = FileHandle(fd);
            m_name = name;
            return;
        }
        if (errno != EEXIST)
            return;
    }
    errno = EEXIST;
}

std::optional<DataFileError> TemporaryFile::ReplaceTarget(bool& linkFailed)
{
    linkFailed = false;
    if (m_unnamed) {
        // The name exists only between here and the rename below, microseconds.
        const std::string self = "/proc/self/fd/" + std::to_string(m_file.fd());
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100 && m_name.empty(); ++attempt) {
            std::filesystem::path name = m_target;
            name += ".tmp" + std::to_string(::getpid()) + "-u" + std::to_string(++counter);
            // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the open
            // file itself.
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                m_name = name;
            else if (errno != EEXIST)
                break;
        }
        if (m_name.empty()) {
            linkFailed = true;
            return ErrorFromErrno(errno);
        }
    }
    // If closing or renaming fails, m_name stays filled and the destructor removes the file.
    if (auto error = m_file.Close())
        return error;
    if (::rename(m_name.c_str(), m_target.c_str()) != 0)
        return ErrorFromErrno(errno);
    m_name.clear();
    return std::nullopt;
}

void RemoveLeftovers(const std::filesystem::path& target)
{
    const std::string prefix = LeftoverPrefix(target);
    std::error_code error;
    std::filesystem::directory_iterator entry(FolderOf(target), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const pid_t pid = LeftoverPid(name, prefix);
        if (pid <= 0 || pid == ::getpid())
            continue;
        // Signal 0 only tests for existence. EPERM means a live process of another user, so only
        // ESRCH permits removal.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
}

} // namespace sumstack::scores
