// The data file in a classroom: one folder that the pupils share through a group (the
// folder root:class 0775 without setgid, the file class-writable), played by one pupil
// after another. Each pupil is an ordinary user of the group, so the permission bits and
// the ownership of the file really decide what the next one may do.

#include "scores/datafile.h"
#include "tests/scores/scratchfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace sumstack;
using namespace sumstack::scores;
using namespace sumstack::testing;
namespace fs = std::filesystem;

namespace {

constexpr gid_t ClassGroup = 2000;
const UserIds Anna { 2001, 2001, { ClassGroup } };
const UserIds Bram { 2002, 2002, { ClassGroup } };

// One pupil's run: load, enter a new best score of Adding under name, save. Gives the
// name that was on top of the Adding table at load, or where it went wrong.
std::string PlayOnce(const fs::path& file, const std::string& name, int16_t score)
{
    AppState state;
    ScoreBook book;
    if (const auto error = LoadDataFile(state, book, file))
        return "load: " + error->message;
    const std::string topBefore = EntryName(book.scoreTables[0].at(1));
    InsertScore(book, Operation::Adding, 3, score);
    CommitNameEntry(book, Operation::Adding, name);
    if (const auto error = SaveDataFile(state, book, file))
        return "save: " + error->message;
    return "saved over " + topBefore;
}

struct Ownership {
    uid_t user;
    gid_t group;
    mode_t mode;
    bool operator==(const Ownership&) const = default;
};

void PrintTo(const Ownership& o, std::ostream* out)
{
    *out << o.user << ":" << o.group << " " << std::oct << o.mode << std::dec;
}

Ownership OwnershipOf(const fs::path& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return { 0, 0, 0 };
    return { info.st_uid, info.st_gid, info.st_mode & 07777 };
}

struct ClassroomCase {
    const char* name;
    uid_t fileOwner;
    mode_t fileMode;
};

void PrintTo(const ClassroomCase& c, std::ostream* out) { *out << c.name; }

class ClassroomTest : public ::testing::TestWithParam<ClassroomCase> {
protected:
    ScratchDir dir;
    fs::path folder = dir / "classroom";
    fs::path file = folder / "sumstack.dat";

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "playing two pupils of one group needs root, to take their ids";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, ClassGroup), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
        ASSERT_EQ(SaveDataFile(AppState {}, DefaultScoreBook(), file), std::nullopt);
        ASSERT_EQ(::chown(file.c_str(), GetParam().fileOwner, ClassGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), GetParam().fileMode), 0);
    }

    std::string Play(const UserIds& pupil, const std::string& name, int16_t score)
    {
        const auto result = RunAs(pupil, [&] { return PlayOnce(file, name, score); });
        return result ? *result : "could not take the pupil's ids";
    }
};

// Every pupil's save must leave the file as usable for the next pupil as it was for the
// first: same group, same bits, nothing left beside it; and each sees the other's score.
TEST_P(ClassroomTest, eachPupilSavesAndTheNextOneCanPlay)
{
    const Ownership before = OwnershipOf(file);
    EXPECT_EQ(Play(Anna, "Anna", 500), "saved over Relmo");
    EXPECT_EQ(OwnershipOf(file).group, ClassGroup);
    EXPECT_EQ(OwnershipOf(file).mode, GetParam().fileMode);
    EXPECT_EQ(Play(Bram, "Bram", 600), "saved over Anna");
    EXPECT_EQ(Play(Anna, "Anna", 700), "saved over Bram");
    EXPECT_EQ(OwnershipOf(file), before) << "owner, group and bits must stay as they were";
    EXPECT_EQ(fs::file_size(file), DataRecordSize);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string> { "sumstack.dat" });
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, ClassroomTest,
    ::testing::Values(ClassroomCase { "fileOfRoot", 0, 0664 },
        ClassroomCase { "fileOfRootHiddenFromOthers", 0, 0660 },
        ClassroomCase { "fileOfThePupilWhoPlaysFirst", Anna.user, 0664 }),
    [](const auto& info) { return info.param.name; });

} // namespace
