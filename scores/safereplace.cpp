#include "scores/safereplace.h"

#include "scores/temporaryfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sumstack::scores {

namespace {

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

    // Flushes the folder so that the rename is on disk. Some file systems cannot flush a
    // folder; the rename is then as durable as it gets.
    void SyncFolder(const std::filesystem::path& folder)
    {
        FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd() >= 0)
            ::fsync(dir.fd());
    }

    // Writes bytes to a new file beside target, flushed to disk, and renames it over the
    // target. When old is given, the new file must take on its owner, group and bits;
    // usable is false when that is not possible or no new file can be made at all (then
    // nothing is left behind and the target is untouched). retryNamed is set when an
    // unnamed file could not be given its name.
    std::optional<DataFileError> WriteAndRename(const std::filesystem::path& target,
        const struct stat* old, std::span<const uint8_t> bytes, TemporaryFile::Kind kind,
        bool& usable, bool& retryNamed)
    {
        usable = false;
        retryNamed = false;
        TemporaryFile file(target, kind);
        if (file.fd() < 0) {
            const int code = errno;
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
        auto error = file.ReplaceTarget(retryNamed);
        if (retryNamed)
            usable = false;
        return error;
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

std::optional<DataFileError> OpenRegularFile(const std::filesystem::path& path, FileHandle& file)
{
    // A folder, a pipe, a device or a socket is refused before it is opened: opening a
    // pipe would wait for a writer, and reading a device would never end.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return ErrorFromErrno(errno);
    if (S_ISDIR(info.st_mode))
        return ErrorFromErrno(EISDIR);
    if (!S_ISREG(info.st_mode))
        return ErrorFromErrno(EACCES);
    file = FileHandle(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd() < 0)
        return ErrorFromErrno(errno);
    // Replaced by something else between the two looks.
    if (::fstat(file.fd(), &info) != 0)
        return ErrorFromErrno(errno);
    if (!S_ISREG(info.st_mode))
        return ErrorFromErrno(EACCES);
    return std::nullopt;
}

std::optional<DataFileError> ReadFilePrefix(
    const std::filesystem::path& path, std::span<uint8_t> out)
{
    FileHandle file;
    if (auto error = OpenRegularFile(path, file))
        return error;
    if (auto error = ReadAllAt0(file.fd(), out))
        return error;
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

    RemoveLeftovers(target);
    const struct stat* keep = hadOld ? &old : nullptr;
    bool usable = false;
    bool retryNamed = false;
    auto error
        = WriteAndRename(target, keep, bytes, TemporaryFile::Kind::Unnamed, usable, retryNamed);
    if (retryNamed)
        error = WriteAndRename(target, keep, bytes, TemporaryFile::Kind::Named, usable, retryNamed);
    if (error || !usable) {
        // What others could read and write of the old file must stay so: where a new file
        // cannot be made that looks like the old one, the old one takes the new bytes.
        return error ? error : WriteInPlace(target, bytes);
    }
    // The new bytes are in place. A folder that cannot be flushed only makes the rename
    // less durable; the save itself has succeeded.
    const std::filesystem::path folder = target.parent_path();
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return std::nullopt;
}

} // namespace sumstack::scores
