#include "scores/safereplace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sumstack::scores {

namespace {

    class FileHandle {
    public:
        explicit FileHandle(int fd)
            : m_fd(fd)
        {
        }
        FileHandle(const FileHandle&) = delete;
        FileHandle& operator=(const FileHandle&) = delete;
        ~FileHandle()
        {
            if (m_fd >= 0)
                ::close(m_fd);
        }

        int fd() const { return m_fd; }

        // Closes now and reports whether the close itself failed.
        std::optional<DataFileError> Close()
        {
            const int fd = m_fd;
            m_fd = -1;
            if (::close(fd) != 0 && errno != EINTR)
                return ErrorFromErrno(errno);
            return std::nullopt;
        }

    private:
        int m_fd;
    };

    std::optional<DataFileError> WriteAll(int fd, std::span<const uint8_t> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return ErrorFromErrno(errno);
            if (written == 0)
                return ErrorFromErrno(EIO);
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }

    // The file a save has to replace: the path itself, or what a symbolic link points to.
    std::optional<DataFileError> ResolveTarget(
        const std::filesystem::path& path, std::filesystem::path& target)
    {
        struct stat info { };
        target = path;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return std::nullopt;
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr)
            return ErrorFromErrno(errno);
        target = resolved;
        return std::nullopt;
    }

    // Creates a file of its own in folder, named after the target; the mode is the
    // default for new files (the umask applies).
    int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
    {
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = target;
            temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        errno = EEXIST;
        return -1;
    }

    // Gives the new file the old one's group, owner and permission bits as far as this
    // process may, and says whether it now has all three. The group is set on its own:
    // a member of a group may hand its file to that group, while only root may change the
    // owner. The bits come last, as a change of owner or group may clear some of them.
    std::optional<DataFileError> KeepAttributes(int fd, const struct stat& old, bool& kept)
    {
        struct stat now { };
        if (::fstat(fd, &now) != 0)
            return ErrorFromErrno(errno);
        if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not a member of the old file's group: seen below.
        }
        if (now.st_uid != old.st_uid && ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0) {
            // Not root: seen below.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return ErrorFromErrno(errno);
        if (::fstat(fd, &now) != 0)
            return ErrorFromErrno(errno);
        kept = now.st_uid == old.st_uid && now.st_gid == old.st_gid
            && (now.st_mode & 07777) == (old.st_mode & 07777);
        return std::nullopt;
    }

    std::optional<DataFileError> SyncFolder(const std::filesystem::path& folder)
    {
        FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd() < 0)
            return ErrorFromErrno(errno);
        // Some file systems cannot flush a folder; the rename is then as durable as it gets.
        if (::fsync(dir.fd()) != 0 && errno != EINVAL)
            return ErrorFromErrno(errno);
        return dir.Close();
    }

    // Writes bytes to a new file beside target, flushed to disk. When old is given, the
    // new file must take on its owner, group and bits; usable is false when that is not
    // possible or no new file can be made at all (then nothing is left behind).
    std::optional<DataFileError> WriteTemporary(const std::filesystem::path& target,
        const struct stat* old, std::span<const uint8_t> bytes, std::filesystem::path& temporary,
        bool& usable)
    {
        usable = false;
        FileHandle file(CreateTemporary(target, temporary));
        if (file.fd() < 0) {
            const int code = errno;
            temporary.clear();
            return old ? std::nullopt : std::optional(ErrorFromErrno(code));
        }
        if (old) {
            bool kept = false;
            if (auto error = KeepAttributes(file.fd(), *old, kept))
                return error;
            if (!kept)
                return std::nullopt;
        }
        usable = true;
        if (auto error = WriteAll(file.fd(), bytes))
            return error;
        if (::fsync(file.fd()) != 0)
            return ErrorFromErrno(errno);
        return file.Close();
    }

    // Overwrites the file from its start and cuts it to the new length, flushed to disk.
    // The file stays the same file: owner, group and bits are untouched.
    std::optional<DataFileError> WriteInPlace(
        const std::filesystem::path& target, std::span<const uint8_t> bytes)
    {
        FileHandle file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (file.fd() < 0)
            return ErrorFromErrno(errno);
        if (auto error = WriteAll(file.fd(), bytes))
            return error;
        if (::ftruncate(file.fd(), static_cast<off_t>(bytes.size())) != 0)
            return ErrorFromErrno(errno);
        if (::fsync(file.fd()) != 0)
            return ErrorFromErrno(errno);
        return file.Close();
    }

} // namespace

std::optional<DataFileError> ReadFilePrefix(
    const std::filesystem::path& path, std::span<uint8_t> out)
{
    FileHandle file(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return ErrorFromErrno(errno);
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(file.fd(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ErrorFromErrno(errno);
        if (n == 0)
            return ReadBeyondEndError();
        got += static_cast<std::size_t>(n);
    }
    return file.Close();
}

std::optional<DataFileError> ReplaceFileContents(
    const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::filesystem::path target;
    if (auto error = ResolveTarget(path, target))
        return error;

    struct stat old { };
    const bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (!hadOld && errno != ENOENT)
        return ErrorFromErrno(errno);
    if (hadOld && S_ISDIR(old.st_mode))
        return ErrorFromErrno(EISDIR);
    if (hadOld && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return ErrorFromErrno(errno);

    std::filesystem::path temporary;
    bool usable = false;
    auto error = WriteTemporary(target, hadOld ? &old : nullptr, bytes, temporary, usable);
    if (error || !usable) {
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        // What others could read and write of the old file must stay so: where a new file
        // cannot be made that looks like the old one, the old one takes the new bytes.
        return error ? error : WriteInPlace(target, bytes);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return ErrorFromErrno(code);
    }
    const std::filesystem::path folder = target.parent_path();
    return SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

} // namespace sumstack::scores
