#pragma once

#include "scores/datafileerror.h"
#include "scores/filehandle.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace sumstack::scores {

// Holds the data file for the length of one save, so that two saves of the same file (two
// players in one folder, two machines on one network folder) take turns: the second one
// waits, then reads what the first one wrote. The lock is an exclusive lock of the open
// file (an open-file-description lock, which local file systems and network mounts
// honour); where the file system has no locks, a lock file "<name>.lock" beside the data
// file, which a save waits for at most LockFileTimeout before it takes it over as left
// by a save that never finished.
class DataFileLock {
public:
    enum class Method {
        FileLock, // the file's own lock, or the lock file where that is not supported
        LockFile, // the lock file only
    };

    static constexpr std::chrono::milliseconds LockFileTimeout { 5000 };

    DataFileLock() = default;
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;
    ~DataFileLock();

    // Opens the existing regular file at path (as OpenRegularFile does) and waits until it
    // holds it. The file held is the one the name stands for once the lock is taken: a
    // file renamed over the old one while this save waited is opened and locked in turn.
    // On failure ("File not found", "File access denied", ...) nothing is held.
    std::optional<DataFileError> Acquire(
        const std::filesystem::path& path, Method method = Method::FileLock);

    // The locked file, open for reading and writing; negative while nothing is held.
    int fd() const { return m_file.fd(); }

    // Lets the next save go on.
    void Release();

private:
    void TakeLockFile(const std::filesystem::path& path);

    FileHandle m_file;
    std::filesystem::path m_lockFile; // set while a lock file is held
};

} // namespace sumstack::scores
