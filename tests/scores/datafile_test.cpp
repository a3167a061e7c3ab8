#include "scores/datafile.h"
#include "tests/scores/scratchfiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace sumstack;
using namespace sumstack::scores;
using namespace sumstack::testing;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> RandomRecord(unsigned seed, std::size_t size = DataRecordSize)
{
    std::mt19937 generator(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<uint8_t>(generator() & 0xFF);
    return bytes;
}

std::vector<uint8_t> WithMarkers(std::vector<uint8_t> bytes)
{
    bytes[3] = 1;
    bytes[4] = 1;
    return bytes;
}

struct DataFileTest : ::testing::Test {
    ScratchDir dir;
    fs::path file = dir / "sumstack.dat";
    AppState state;
    ScoreBook book;
    std::string whyNoMount;

    // A new folder with a tmpfs on it; nothing (and whyNoMount) when that is not possible.
    std::unique_ptr<ScratchMount> MountTmpfs(const fs::path& folder, const std::string& options)
    {
        fs::create_directory(folder);
        return ScratchMount::Tmpfs(folder, options, whyNoMount);
    }

    // Saves the default record to path: the error's message, or "saved".
    static std::string SaveMessage(const fs::path& path)
    {
        const auto error = SaveDataFile(AppState {}, DefaultScoreBook(), path);
        return error ? error->message : "saved";
    }
};

// The whole record must come back as it was read: settings, the opaque block and the
// tables (damaged rows included); only offsets 3 and 4 are rewritten as 1.
TEST_F(DataFileTest, loadThenSaveReproducesTheFileButTheMarkers)
{
    std::vector<uint8_t> original = RandomRecord(1);
    original[0] = 3;
    original[1] = 1;
    original[2] = 2;
    original[3] = 0x7E;
    original[4] = 0;
    WriteBytes(file, original);

    ASSERT_EQ(LoadDataFile(state, book, file), std::nullopt);
    EXPECT_EQ(state.language, Language::Dutch);
    EXPECT_EQ(state.screenMode, ScreenMode::Full);
    EXPECT_EQ(state.colourScheme, ColourScheme::Sophisticated);
    EXPECT_TRUE(
        std::equal(book.reservedBlock.begin(), book.reservedBlock.end(), original.begin() + 5));

    ASSERT_EQ(SaveDataFile(state, book, file), std::nullopt);
    EXPECT_EQ(ReadBytes(file), WithMarkers(original));
}

// A longer file must load from its start and be cut to one record, not keep its tail.
TEST_F(DataFileTest, longFileLoadsItsFirstRecordAndIsOneRecordAfterSave)
{
    const std::vector<uint8_t> original = RandomRecord(2, 3000);
    WriteBytes(file, original);
    ASSERT_EQ(LoadDataFile(state, book, file), std::nullopt);
    EXPECT_EQ(static_cast<uint8_t>(state.language), original[0]);
    ASSERT_EQ(SaveDataFile(state, book, file), std::nullopt);
    const std::vector<uint8_t> first(original.begin(), original.begin() + DataRecordSize);
    EXPECT_EQ(ReadBytes(file), WithMarkers(first));
}

// Repairing settings is the start-up's job; a loader that did it would hide bad files.
TEST_F(DataFileTest, outOfRangeSettingsLoadAsStored)
{
    std::vector<uint8_t> bytes = RandomRecord(3);
    bytes[0] = 9;
    bytes[1] = 0;
    bytes[2] = 200;
    WriteBytes(file, bytes);
    ASSERT_EQ(LoadDataFile(state, book, file), std::nullopt);
    EXPECT_EQ(static_cast<int>(state.language), 9);
    EXPECT_EQ(static_cast<int>(state.screenMode), 0);
    EXPECT_EQ(static_cast<int>(state.colourScheme), 200);
}

// A new high score lives in memory until the end of the run writes it.
TEST_F(DataFileTest, committedScoreReachesTheFileOnlyThroughSave)
{
    ASSERT_EQ(SaveDataFile(state, DefaultScoreBook(), file), std::nullopt);
    const std::vector<uint8_t> before = ReadBytes(file);
    ASSERT_EQ(LoadDataFile(state, book, file), std::nullopt);
    InsertScore(book, Operation::Multiplying, 7, 99);
    CommitNameEntry(book, Operation::Multiplying, "Femke");
    EXPECT_EQ(ReadBytes(file), before);

    ASSERT_EQ(SaveDataFile(state, book, file), std::nullopt);
    ScoreBook reloaded;
    ASSERT_EQ(LoadDataFile(state, reloaded, file), std::nullopt);
    EXPECT_EQ(EntryName(reloaded.scoreTables[2].at(1)), "Femke");
    EXPECT_EQ(reloaded.scoreTables[2].at(1).level, 7);
}

enum class Setup { Missing, MissingFolder, Short, Empty, ReadOnly, NoAccess, Folder, LongName };

struct LoadFailureCase {
    const char* name;
    Setup setup;
    bool unprivileged; // permission bits are checked: run as an ordinary user
    const char* message;
};

void PrintTo(const LoadFailureCase& c, std::ostream* out) { *out << c.name; }

class LoadFailureTest : public DataFileTest, public ::testing::WithParamInterface<LoadFailureCase> {
protected:
    fs::path Prepare()
    {
        switch (GetParam().setup) {
        case Setup::Missing:
            return file;
        case Setup::MissingFolder:
            return dir / "gone" / "sumstack.dat";
        case Setup::Short:
            WriteBytes(file, RandomRecord(4, DataRecordSize - 1));
            return file;
        case Setup::Empty:
            WriteBytes(file, {});
            return file;
        case Setup::ReadOnly:
            WriteBytes(file, RandomRecord(5));
            fs::permissions(
                file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            return file;
        case Setup::NoAccess:
            WriteBytes(file, RandomRecord(6));
            fs::permissions(file, fs::perms::none);
            return file;
        case Setup::Folder:
            fs::create_directory(file);
            return file;
        case Setup::LongName:
            return dir / std::string(300, 'x');
        }
        return file;
    }
};

// Each fault must stop the start with its own message and leave the settings, the
// tables and the file as they were.
TEST_P(LoadFailureTest, failsWithItsMessageAndChangesNothing)
{
    const fs::path path = Prepare();
    std::error_code ignored;
    const std::vector<uint8_t> bytesBefore
        = fs::is_regular_file(path, ignored) ? ReadBytes(path) : std::vector<uint8_t> {};
    auto load = [&] {
        AppState target;
        target.language = Language::Frisian;
        ScoreBook targetBook = DefaultScoreBook();
        const auto error = LoadDataFile(target, targetBook, path);
        std::string result = error ? error->message : "loaded";
        if (target.language != Language::Frisian || targetBook != DefaultScoreBook())
            result += " (state changed)";
        return result;
    };
    const std::optional<std::string> result
        = GetParam().unprivileged ? RunUnprivileged(load) : load();
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, GetParam().message);
    if (fs::is_regular_file(path, ignored)) {
        EXPECT_EQ(ReadBytes(path), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadFailureTest,
    ::testing::Values(LoadFailureCase { "missing", Setup::Missing, false, "File not found" },
        LoadFailureCase { "missingFolder", Setup::MissingFolder, false, "File not found" },
        LoadFailureCase { "oneByteShort", Setup::Short, false, "Read beyond end of file" },
        LoadFailureCase { "empty", Setup::Empty, false, "Read beyond end of file" },
        LoadFailureCase { "readOnly", Setup::ReadOnly, true, "File access denied" },
        LoadFailureCase { "unreadable", Setup::NoAccess, true, "File access denied" },
        LoadFailureCase { "folderInItsPlace", Setup::Folder, false, "I/O error 21" },
        LoadFailureCase { "nameTooLong", Setup::LongName, false, "Invalid filename" }),
    [](const auto& info) { return info.param.name; });

// Root ignores the permission bits, but not a read-only file system.
TEST_F(DataFileTest, fileOnReadOnlyFileSystemIsAccessDenied)
{
    const fs::path folder = dir / "ro";
    auto mount = MountTmpfs(folder, "size=64k");
    if (!mount)
        GTEST_SKIP() << whyNoMount;
    WriteBytes(folder / "sumstack.dat", RandomRecord(7));
    ASSERT_TRUE(mount->RemountReadOnly());
    const auto error = LoadDataFile(state, book, folder / "sumstack.dat");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "File access denied");
}

// When the disk fills up, the old record must stay whole and no stray file remain.
TEST_F(DataFileTest, saveOnFullDiskKeepsTheOldFile)
{
    const fs::path folder = dir / "tiny";
    auto mount = MountTmpfs(folder, "size=12k");
    if (!mount)
        GTEST_SKIP() << whyNoMount;
    const fs::path target = folder / "sumstack.dat";
    const std::vector<uint8_t> old = RandomRecord(8);
    WriteBytes(target, old);
    {
        const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(filler, 0);
        const std::vector<char> block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) { }
        EXPECT_EQ(errno, ENOSPC);
        ::close(filler);
    }
    EXPECT_EQ(SaveMessage(target), "Disk full");
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string> { "filler", "sumstack.dat" }));
}

// A writable file in a folder the player may not write: no new file can be made beside
// it, but the file itself can be written, so the save writes it in place.
TEST_F(DataFileTest, saveIntoReadOnlyFolderWritesTheFileInPlace)
{
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    const fs::path target = folder / "sumstack.dat";
    std::vector<uint8_t> old = RandomRecord(9, 3000); // longer than a record: cut back
    WriteBytes(target, old);
    fs::permissions(target,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
            | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
            | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto result = RunUnprivileged([&] { return SaveMessage(target); });
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, "saved");
    ScoreBook reloaded;
    ASSERT_EQ(LoadDataFile(state, reloaded, target), std::nullopt);
    EXPECT_EQ(reloaded, DefaultScoreBook());
    EXPECT_EQ(fs::file_size(target), DataRecordSize);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
            | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string> { "sumstack.dat" });
}

// Neither a new file nor the old one can be written: the save fails and changes nothing.
TEST_F(DataFileTest, saveOfReadOnlyFileInReadOnlyFolderIsRefused)
{
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    const fs::path target = folder / "sumstack.dat";
    const std::vector<uint8_t> old = RandomRecord(13);
    WriteBytes(target, old);
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
            | fs::perms::others_exec);
    const auto result = RunUnprivileged([&] { return SaveMessage(target); });
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, "File access denied");
    EXPECT_EQ(ReadBytes(target), old);
}

// Replacing a file the user made read-only would defeat the protection; truncating it
// would have failed, so the save fails too.
TEST_F(DataFileTest, saveOverReadOnlyFileIsRefused)
{
    const std::vector<uint8_t> old = RandomRecord(10);
    WriteBytes(file, old);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path(), fs::perms::all);
    const auto result = RunUnprivileged([&] { return SaveMessage(file); });
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, "File access denied");
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string> { "sumstack.dat" });
}

// The replacement must not widen or narrow who may read the scores. Run as the file's
// owner, an ordinary user, whose new files get the umask's bits unless the save sets them.
TEST_F(DataFileTest, saveKeepsThePermissionBits)
{
    constexpr uid_t Nobody = 65534;
    fs::permissions(dir.path(), fs::perms::all);
    WriteBytes(file, RandomRecord(11));
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(file, kept);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), Nobody, Nobody), 0);
    }
    const auto result = RunUnprivileged([&] {
        ::umask(022);
        return SaveMessage(file);
    });
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, "saved");
    EXPECT_EQ(fs::status(file).permissions(), kept);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string> { "sumstack.dat" });
}

// A first save creates the file with the user's default permissions.
TEST_F(DataFileTest, saveCreatesAMissingFileWithTheUmask)
{
    const mode_t previous = ::umask(027);
    const auto error = SaveDataFile(state, DefaultScoreBook(), file);
    ::umask(previous);
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(fs::file_size(file), DataRecordSize);
    EXPECT_EQ(fs::status(file).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A data file kept elsewhere through a link must be updated there, the link kept.
TEST_F(DataFileTest, saveThroughSymbolicLinkReplacesTheLinkedFile)
{
    WriteBytes(dir / "real.dat", RandomRecord(12));
    fs::create_symlink("real.dat", file);
    ASSERT_EQ(LoadDataFile(state, book, file), std::nullopt);
    state.language = Language::Frisian;
    ASSERT_EQ(SaveDataFile(state, book, file), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(dir / "real.dat").at(0), 4);
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string> { "real.dat", "sumstack.dat" }));
}

} // namespace

// A folder that takes new files but may not be listed (a drop box: write and search
// only): the new file is renamed into place, and only the folder's flush afterwards
// cannot be done. The new bytes are in place, so the save has succeeded and says so.
TEST_F(DataFileTest, aFolderThatCannotBeFlushedAfterTheRenameIsNoFailure)
{
    const fs::path folder = dir / "dropbox";
    fs::create_directory(folder);
    const fs::path target = folder / "sumstack.dat";
    WriteBytes(target, RandomRecord(11));
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(::chown(target.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    const auto writeAndSearch = fs::perms::owner_write | fs::perms::owner_exec
        | fs::perms::group_write | fs::perms::group_exec | fs::perms::others_write
        | fs::perms::others_exec;
    fs::permissions(folder, writeAndSearch);
    const auto result = RunUnprivileged([&] { return SaveMessage(target); });
    fs::permissions(folder, fs::perms::owner_all);
    if (!result)
        GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*result, "saved");
    ScoreBook reloaded;
    ASSERT_EQ(LoadDataFile(state, reloaded, target), std::nullopt);
    EXPECT_EQ(reloaded, DefaultScoreBook());
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string> { "sumstack.dat" });
}
