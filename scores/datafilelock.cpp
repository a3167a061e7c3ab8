#include "scores/datafilelock.h"

#include "scores/safereplace.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sumstack::scores {

namespace {

    constexpr int OpenAttempts = 20;
    constexpr std::chrono::milliseconds LockFilePoll { 20 };

    // Waits for the exclusive lock of the whole file; false with errno when the file
    // system cannot lock.
    bool LockWholeFile(int fd)
    {
        struct flock lock { };
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 0;
        while (::fcntl(fd, F_OFD_SETLKW, &lock) != 0) {
            if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool LockingUnsupported(int code)
    {
        return code == EINVAL || code == ENOLCK || code == EOPNOTSUPP || code == ENOSYS;
    }

    // Whether the open file is still the one the path names.
    bool StillNamed(int fd, const std::filesystem::path& path)
    {
        struct stat open { };
        struct stat named { };
        return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0
            && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
    }

} // namespace

DataFileLock::~DataFileLock() { Release(); }

void DataFileLock::Release()
{
    if (m_file.fd() >= 0)
        m_file.Close(); // closing the file description ends its lock
    if (!m_lockFile.empty()) {
        ::unlink(m_lockFile.c_str());
        m_lockFile.clear();
    }
}

std::optional<DataFileError> DataFileLock::Acquire(const std::filesystem::path& path, Method method)
{
    Release();
    if (method == Method::LockFile) {
        TakeLockFile(path);
        // Opened once the lock file is held: what an earlier save wrote is read.
        if (auto error = OpenRegularFile(path, m_file)) {
            Release();
            return error;
        }
        return std::nullopt;
    }
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        if (auto error = OpenRegularFile(path, m_file))
            return error;
        if (!LockWholeFile(m_file.fd())) {
            const int code = errno;
            Release();
            if (LockingUnsupported(code))
                return Acquire(path, Method::LockFile);
            return ErrorFromErrno(code);
        }
        if (StillNamed(m_file.fd(), path))
            return std::nullopt;
        // Another save replaced the file while this one waited: lock the new one.
        m_file.Close();
    }
    return ErrorFromErrno(EBUSY);
}

void DataFileLock::TakeLockFile(const std::filesystem::path& path)
{
    std::filesystem::path lockFile = path;
    lockFile += ".lock";
    const auto deadline = std::chrono::steady_clock::now() + LockFileTimeout;
    bool tookOver = false;
    for (;;) {
        const int fd = ::open(lockFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_lockFile = lockFile;
            return;
        }
        if (errno != EEXIST || tookOver)
            return; // a folder that takes no new file: the save goes on without the lock
        if (std::chrono::steady_clock::now() >= deadline) {
            ::unlink(lockFile.c_str()); // left by a save that never finished
            tookOver = true;
            continue;
        }
        std::this_thread::sleep_for(LockFilePoll);
    }
}

} // namespace sumstack::scores
