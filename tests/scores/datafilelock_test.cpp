// Two saves of one data file take turns, and a save cut off leaves nothing for good.
#include "scores/datafilelock.h"
#include "scores/safereplace.h"
#include "scores/temporaryfile.h"
#include "tests/scores/scratchfiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace sumstack::scores;
using namespace sumstack::testing;
namespace fs = std::filesystem;

namespace {

using Method = DataFileLock::Method;

class DataFileLockTest : public ::testing::TestWithParam<Method> {
protected:
    ScratchDir dir;
    fs::path file = dir / "sumstack.dat";
};

std::string MethodName(const ::testing::TestParamInfo<Method>& info)
{
    return info.param == Method::FileLock ? "fileLock" : "lockFile";
}

// While one save holds the file, another one waits; it goes on once the first lets go,
// and then reads what the first one wrote, although that is a new file renamed over the
// one it waited for.
TEST_P(DataFileLockTest, aSecondSaveWaitsAndThenReadsTheNewFile)
{
    WriteBytes(file, { 'o', 'l', 'd' });
    DataFileLock first;
    ASSERT_EQ(first.Acquire(file, GetParam()), std::nullopt);

    std::atomic<bool> held { false };
    std::vector<uint8_t> seen(3);
    std::optional<DataFileError> secondError;
    std::thread second([&] {
        DataFileLock lock;
        secondError = lock.Acquire(file, GetParam());
        held = true;
        if (!secondError)
            secondError = ReadAllAt0(lock.fd(), seen);
    });
    // Given time to go wrong: a second save that does not wait has taken the file by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(held) << "the second save did not wait";
    const std::vector<uint8_t> fresh { 'n', 'e', 'w' };
    ASSERT_EQ(ReplaceFileContents(file, fresh), std::nullopt);
    first.Release();
    second.join();
    EXPECT_TRUE(held);
    EXPECT_EQ(secondError, std::nullopt);
    EXPECT_EQ(seen, fresh);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string> { "sumstack.dat" });
}

TEST_P(DataFileLockTest, aMissingFileIsNotFoundAndHoldsNothing)
{
    DataFileLock lock;
    const auto error = lock.Acquire(file, GetParam());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "File not found");
    EXPECT_LT(lock.fd(), 0);
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, DataFileLockTest, ::testing::Values(Method::FileLock, Method::LockFile), MethodName);

// Where the file system has no locks: a lock file that a save killed half-way left behind
// holds the next save up for the time-out only, then is taken over; it is gone once that
// save is done.
TEST(LockFileTest, aLockFileLeftBehindIsTakenOverAfterTheTimeOut)
{
    ScratchDir dir;
    const fs::path file = dir / "sumstack.dat";
    WriteBytes(file, { 'o', 'l', 'd' });
    WriteBytes(dir / "sumstack.dat.lock", {});
    const auto start = std::chrono::steady_clock::now();
    DataFileLock lock;
    ASSERT_EQ(lock.Acquire(file, Method::LockFile), std::nullopt);
    EXPECT_GE(std::chrono::steady_clock::now() - start, DataFileLock::LockFileTimeout)
        << "the lock file of another save was ignored";
    EXPECT_GE(lock.fd(), 0);
    lock.Release();
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string> { "sumstack.dat" });
}

// The pid of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save killed half-way left its named file; the next save clears it, but never the file
// of a process that still runs, nor a file that only looks alike.
TEST(LeftoversTest, theNextSaveRemovesOnlyTheFilesOfEndedProcesses)
{
    ScratchDir dir;
    const fs::path file = dir / "sumstack.dat";
    WriteBytes(file, { 'o', 'l', 'd' });
    const std::string dead = std::to_string(EndedProcess());
    const std::string alive = std::to_string(::getppid());
    for (const std::string& name :
        { "sumstack.dat.tmp" + dead + "-1", "sumstack.dat.tmp" + dead + "-u7",
            "sumstack.dat.tmp" + alive + "-1", "sumstack.dat.tmp" + dead,
            std::string("sumstack.dat.tmpx-1"), "other.dat.tmp" + dead + "-1" })
        WriteBytes(dir / name, { 'x' });

    ASSERT_EQ(ReplaceFileContents(file, std::vector<uint8_t> { 'n', 'e', 'w' }), std::nullopt);

    std::vector<std::string> expected { "other.dat.tmp" + dead + "-1", "sumstack.dat",
        "sumstack.dat.tmp" + dead, "sumstack.dat.tmp" + alive + "-1", "sumstack.dat.tmpx-1" };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir.path()), expected);
}

// While the new bytes are being written, they are in a file without a name where the
// file system allows: nothing of it shows in the folder.
TEST(LeftoversTest, aNewFileHasNoNameUntilItIsComplete)
{
    ScratchDir dir;
    const fs::path file = dir / "sumstack.dat";
    TemporaryFile unnamed(file, TemporaryFile::Kind::Unnamed);
    ASSERT_GE(unnamed.fd(), 0);
    if (!unnamed.Unnamed())
        GTEST_SKIP() << "this file system gives every file a name";
    EXPECT_TRUE(FolderEntries(dir.path()).empty());
    ASSERT_EQ(::write(unnamed.fd(), "new", 3), 3);
    bool linkFailed = true;
    ASSERT_EQ(unnamed.ReplaceTarget(linkFailed), std::nullopt);
    EXPECT_FALSE(linkFailed);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string> { "sumstack.dat" });
    EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t> { 'n', 'e', 'w' }));
}

} // namespace
