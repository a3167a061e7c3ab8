// The reading of the music file: only a regular file is read, never more than the limit,
// and every failure comes back as its cause instead of a hang, an endless read or a throw.
#include "play/music/musicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using sumstack::music::ReadMusicFile;

// One row of the table: what lies at the path, the limit for the read, and the outcome expected.
struct ReadCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing and work from the path
    // alone.
    void (*make)(const fs::path& file);
    // Inclusive: with 70000 here, a file of 70000 bytes is read whole and one of 70001 is refused.
    std::size_t limit;
    const char* fault; // nullptr: read whole
    std::size_t size; // bytes read when there is no fault
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the
// struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

void Bytes(const fs::path& file, std::size_t count)
{
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the read starts. A count of 0 still creates the file.
    std::ofstream(file, std::ios::binary) << std::string(count, 'm');
}

class MusicFileRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(MusicFileRead, readsOnlyARegularFileWithinTheLimit)
{
    const ReadCase& c = GetParam();
    const fs::path folder
        = fs::path(::testing::TempDir()) / ("musicfile-" + std::to_string(::getpid()) + c.name);
    // A folder left by an aborted run could hold the same name, and mkfifo, bind and
    // create_symlink all fail on a name that exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "Sumstack.mid";
    c.make(file);
    std::vector<uint8_t> bytes { 1, 2, 3 }; // replaced, or emptied on failure
    // Nothing writes to the pipe of the "pipe" case, so an ordinary blocking open would hang here.
    const std::optional<std::string> fault = ReadMusicFile(file.string(), bytes, c.limit);
    if (c.fault) {
        // Wrapped in an optional string, the expected text is compared by content, and a read
        // without a fault fails the check instead of being dereferenced.
        EXPECT_EQ(fault, std::optional<std::string>(c.fault));
        EXPECT_TRUE(bytes.empty());
    } else {
        EXPECT_EQ(fault, std::nullopt);
        EXPECT_EQ(bytes.size(), c.size);
    }
    // Removes a symbolic link itself, not its target, so /dev/zero stays untouched.
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, MusicFileRead,
    ::testing::Values(
        ReadCase { "small", [](const fs::path& f) { Bytes(f, 5000); }, 1 << 20, nullptr, 5000 },
        ReadCase { "empty", [](const fs::path& f) { Bytes(f, 0); }, 1 << 20, nullptr, 0 },
        ReadCase {
            "exactlyTheLimit", [](const fs::path& f) { Bytes(f, 70000); }, 70000, nullptr, 70000 },
        ReadCase { "oneAboveTheLimit", [](const fs::path& f) { Bytes(f, 70001); }, 70000,
            "it is larger than 70000 bytes", 0 },
        ReadCase { "missing", [](const fs::path&) {}, 1 << 20, "No such file or directory", 0 },
        ReadCase { "folder", [](const fs::path& f) { fs::create_directory(f); }, 1 << 20,
            "it is a folder", 0 },
        ReadCase { "pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0666); }, 1 << 20,
            "it is not a regular file", 0 },
        ReadCase { "linkToZero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
            1 << 20, "it is not a regular file", 0 },
        ReadCase { "socket",
            [](const fs::path& f) {
                // Binding creates the socket's file, which outlives the closed descriptor, so the
                // read finds a socket nobody listens on.
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                std::snprintf(address.sun_path, sizeof address.sun_path, "%s", f.c_str());
                ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
                ::close(fd);
            },
            1 << 20, "it is not a regular file", 0 },
        ReadCase { "linkToNothing",
            [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); }, 1 << 20,
            "No such file or directory", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// The program's own piece reads whole, and the limit leaves it a hundred times its size.
TEST(MusicFileLimit, isFarAboveARealPiece)
{
    const fs::path piece = fs::path(SUMSTACK_RUN_DIR) / "Sumstack.mid";
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadMusicFile(piece.string(), bytes), std::nullopt);
    // Without this floor an empty read would pass the next check, as 100 * 0 is below any limit.
    EXPECT_GT(bytes.size(), 1000u);
    EXPECT_GE(sumstack::music::MusicFileLimit, 100 * bytes.size());
}

} // namespace
