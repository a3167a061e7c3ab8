/*
 * Repeats POSIX write and pread, which may move fewer bytes than asked, until the whole span is
 * done or an error ends the loop.
 */
#include "scores/filehandle.h"

namespace sumstack::scores {

std::optional<DataFileError> WriteAll(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return ErrorFromErrno(errno);
        // Without this a write that takes nothing would loop forever.
        if (written == 0)
            return ErrorFromErrno(EIO);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<DataFileError> ReadAllAt0(int fd, std::span<uint8_t> out)
{
    std::size_t got = 0;
    while (got < out.size()) {
        // pread is given its own offset, so the descriptor's file position does not move.
        const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ErrorFromErrno(errno);
        if (n == 0)
            return ReadBeyondEndError();
        got += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

} // namespace sumstack::scores
