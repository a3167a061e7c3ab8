/*
 * Loads a regular file whole into memory, up to a limit, or gives the cause of the failure as
 * text. The path is looked at before it is opened and the open descriptor once more after, and
 * only then does ReadAll take the bytes in blocks. A fault found after the open is held until the
 * descriptor is closed.
 */
#include "play/music/musicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sumstack::music {

namespace {

    std::optional<std::string> KindFault(const struct stat& info)
    {
        if (S_ISDIR(info.st_mode))
            return "it is a folder";
        if (!S_ISREG(info.st_mode))
            return "it is not a regular file";
        return std::nullopt;
    }

    std::optional<std::string> ReadAll(
        int fd, std::vector<uint8_t>& bytes, std::size_t limit, const std::string& tooLarge)
    {
        uint8_t block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return std::strerror(errno);
            if (n == 0)
                return std::nullopt;
            if (bytes.size() + static_cast<std::size_t>(n) > limit)
                return tooLarge; // a file that grows while it is read
            bytes.insert(bytes.end(), block, block + n);
        }
    }

} // namespace

std::optional<std::string> ReadMusicFile(
    const std::string& path, std::vector<uint8_t>& bytes, std::size_t limit)
{
    bytes.clear();
    const std::string tooLarge = "it is larger than " + std::to_string(limit) + " bytes";
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (auto fault = KindFault(info))
        return fault;
    // Should a pipe have taken the file's place since stat, O_NONBLOCK lets the open return
    // instead of waiting for a writer. O_NOCTTY keeps a terminal from becoming the program's
    // controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    std::optional<std::string> fault;
    if (::fstat(fd, &info) != 0)
        fault = std::strerror(errno);
    else if (auto kind = KindFault(info)) // replaced between the two looks
        fault = kind;
    else if (static_cast<std::size_t>(info.st_size) > limit)
        fault = tooLarge;
    else
        fault = ReadAll(fd, bytes, limit, tooLarge);
    ::close(fd);
    // A read can fail after some blocks were added, so the partial data is dropped.
    if (fault)
        bytes.clear();
    return fault;
}

} // namespace sumstack::music
