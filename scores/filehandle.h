#pragma once

#include "scores/datafileerror.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <unistd.h>

namespace sumstack::scores {

// An open file descriptor, closed when the object goes.
class FileHandle {
public:
    explicit FileHandle(int fd = -1)
        : m_fd(fd)
    {
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = other.m_fd;
            other.m_fd = -1;
        }
        return *this;
    }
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

// Writes all of bytes at the file's position; a write that makes no progress is EIO.
std::optional<DataFileError> WriteAll(int fd, std::span<const uint8_t> bytes);

// Reads out.size() bytes from the start of the file; a file that ends early gives
// ReadBeyondEnd.
std::optional<DataFileError> ReadAllAt0(int fd, std::span<uint8_t> out);

} // namespace sumstack::scores
