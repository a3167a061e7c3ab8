// Where the launcher puts a player's folder, and how it readies it: the first copy of the
// default data file, the music link, what it keeps, what it reports, and many starts at
// the same moment.
#include "app/launcher/playerfolder.h"

#include "tests/launcher/scratchtree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using sumstack::launcher::Homes;
using sumstack::launcher::PlayerFolder;
using sumstack::launcher::PreparePlayerFolder;
using namespace sumstack::testing;

// homes lists, in order, the data folder, the home and the account's home, and an empty folder is
// the expected answer when none of the three can be used.
struct FolderCase {
    const char* name;
    Homes homes;
    const char* folder;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class PlayerFolderChoice : public ::testing::TestWithParam<FolderCase> { };

TEST_P(PlayerFolderChoice, followsTheDataFolderThenHomeThenTheAccount)
{
    EXPECT_EQ(PlayerFolder(GetParam().homes), GetParam().folder);
}

// Only an absolute path counts: "data" is passed over like an unset value, so the case falls to
// /home/pupil and gives /home/pupil/.local/share/sumstack. The data folder gets just /sumstack
// appended, and a home of "/" must not lead to a double slash.
INSTANTIATE_TEST_SUITE_P(Homes, PlayerFolderChoice,
    ::testing::Values(FolderCase { "dataFolderSet", { "/data", "/home/pupil", "/home/account" },
                          "/data/sumstack" },
        FolderCase { "dataFolderUnset", { "", "/home/pupil", "/home/account" },
            "/home/pupil/.local/share/sumstack" },
        FolderCase { "dataFolderRelative", { "data", "/home/pupil", "/home/account" },
            "/home/pupil/.local/share/sumstack" },
        FolderCase {
            "homeUnset", { "", "", "/home/account" }, "/home/account/.local/share/sumstack" },
        FolderCase { "homeRelative", { "", "pupil", "/home/account" },
            "/home/account/.local/share/sumstack" },
        FolderCase { "homeIsRoot", { "", "/", "/home/account" }, "/.local/share/sumstack" },
        FolderCase { "nothingUsable", { "", "", "" }, "" },
        FolderCase { "accountRelative", { "", "", "account" }, "" }),
    [](const auto& info) { return std::string(info.param.name); });

// The folder is named here but not made, so each test sets up its own starting state before it
// calls PreparePlayerFolder.
struct PrepareFolder : ::testing::Test {
    ScratchTree tree;
    std::string installed;
    std::string folder;

    void SetUp() override
    {
        ASSERT_TRUE(tree.Valid());
        installed = tree.Installed();
        folder = tree.Path("data/sumstack");
    }
};

TEST_F(PrepareFolder, aFreshFolderGetsTheDefaultFileAndTheMusicLink)
{
    // Three missing levels above the folder show that the parents are made too.
    folder = tree.Path("a/b/c/sumstack");
    EXPECT_EQ(PreparePlayerFolder(folder, installed), std::nullopt);
    EXPECT_EQ(ReadAll(folder + "/sumstack.dat"), DefaultBytes);
    // Different inodes prove a real copy: with a hard link, scores written by the player would
    // change the installed default as well.
    EXPECT_NE(Inode(folder + "/sumstack.dat"), Inode(installed + "/sumstack.dat"));
    EXPECT_EQ(LinkTarget(folder + "/Sumstack.mid"), installed + "/Sumstack.mid");
    // Comparing the whole set of names also catches a temporary file left behind.
    EXPECT_EQ(Names(folder), (std::set<std::string> { "Sumstack.mid", "sumstack.dat" }))
        << "nothing else may be left in the player's folder";
}

TEST_F(PrepareFolder, thePlayersFileAndCorrectLinkAreKeptAsTheyAre)
{
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteFile(folder + "/sumstack.dat", "the player's scores"));
    ASSERT_EQ(
        ::symlink((installed + "/Sumstack.mid").c_str(), (folder + "/Sumstack.mid").c_str()), 0);
    // Taken before the call, and of the link itself rather than of the music it points at.
    const auto link = LinkStatus(folder + "/Sumstack.mid");
    EXPECT_EQ(PreparePlayerFolder(folder, installed), std::nullopt);
    EXPECT_EQ(ReadAll(folder + "/sumstack.dat"), "the player's scores");
    const auto after = LinkStatus(folder + "/Sumstack.mid");
    // A file system may hand a freed inode number to the next file, so an equal number alone does
    // not prove the link was left alone; the change time is compared as well.
    EXPECT_EQ(after.st_ino, link.st_ino) << "the correct link was made again";
    EXPECT_EQ(after.st_ctim.tv_nsec, link.st_ctim.tv_nsec);
}

TEST_F(PrepareFolder, aLinkToAnotherPlaceIsPointedAtTheInstalledMusic)
{
    ASSERT_TRUE(MakeFolder(folder));
    // A symbolic link may name a place that does not exist, as after the program was installed
    // under another prefix.
    ASSERT_EQ(
        ::symlink("/old/prefix/share/sumstack/Sumstack.mid", (folder + "/Sumstack.mid").c_str()),
        0);
    EXPECT_EQ(PreparePlayerFolder(folder, installed), std::nullopt);
    EXPECT_EQ(LinkTarget(folder + "/Sumstack.mid"), installed + "/Sumstack.mid");
    EXPECT_EQ(Names(folder), (std::set<std::string> { "Sumstack.mid", "sumstack.dat" }));
}

TEST_F(PrepareFolder, aMusicFileOfThePlayersOwnIsKept)
{
    ASSERT_TRUE(MakeFolder(folder));
    // An ordinary file, not a link: only a link with the wrong target is replaced, and keeping
    // this file still counts as success.
    ASSERT_TRUE(WriteFile(folder + "/Sumstack.mid", "a piece of the player's"));
    EXPECT_EQ(PreparePlayerFolder(folder, installed), std::nullopt);
    EXPECT_EQ(ReadAll(folder + "/Sumstack.mid"), "a piece of the player's");
}

struct FailureCase {
    const char* name;
    // Spoils the scratch tree; returns the player's folder to ready.
    std::string (*spoil)(ScratchTree&);
    // The action, path and reason are the three parts that Line() joins into the message.
    const char* action;
    // Only the end can be fixed in the table, since the scratch folder's name differs in each run.
    const char* pathEnd; // the end of the path the failure names
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PrepareFolderFailure : public ::testing::TestWithParam<FailureCase> { };

TEST_P(PrepareFolderFailure, namesTheStepThePathAndTheReason)
{
    ScratchTree tree;
    ASSERT_TRUE(tree.Valid());
    // The tree is complete at this point, so the one thing spoiled here is the only cause of the
    // failure.
    const std::string folder = GetParam().spoil(tree);
    const auto failure = PreparePlayerFolder(folder, tree.Installed());
    // Must end the test when there is no failure, because the lines below dereference the
    // optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->action, GetParam().action);
    EXPECT_TRUE(failure->path.ends_with(GetParam().pathEnd)) << failure->path;
    EXPECT_EQ(failure->reason, GetParam().reason);
    EXPECT_EQ(failure->Line(),
        "Sumstack cannot " + failure->action + " " + failure->path + ": " + failure->reason);
}

INSTANTIATE_TEST_SUITE_P(Steps, PrepareFolderFailure,
    ::testing::Values(
        FailureCase { "defaultFileMissing",
            [](ScratchTree& t) {
                ::unlink((t.Installed() + "/sumstack.dat").c_str());
                return t.Path("data/sumstack");
            },
            "read the default data file", "/defaults/sumstack.dat", "No such file or directory" },
        FailureCase { "defaultFileIsAFolder",
            [](ScratchTree& t) {
                ::unlink((t.Installed() + "/sumstack.dat").c_str());
                // On Linux a folder can be opened for reading and only the read gives "Is a
                // directory", so a successful open is not enough to pass this case.
                MakeFolder(t.Installed() + "/sumstack.dat");
                return t.Path("data/sumstack");
            },
            "read the default data file", "/defaults/sumstack.dat", "Is a directory" },
        FailureCase { "aFileWhereTheDataFolderGoes",
            [](ScratchTree& t) {
                // The obstacle is the parent, yet the failure must name the whole player's folder.
                WriteFile(t.Path("data"), "not a folder");
                return t.Path("data/sumstack");
            },
            "create the player's folder", "/data/sumstack", "Not a directory" },
        FailureCase { "thePlayersFolderIsAFile",
            [](ScratchTree& t) {
                MakeFolder(t.Path("data"));
                // Something of that name exists already, so the launcher has to tell a file from a
                // folder that is ready for use.
                WriteFile(t.Path("data/sumstack"), "not a folder");
                return t.Path("data/sumstack");
            },
            "create the player's folder", "/data/sumstack", "Not a directory" }),
    [](const auto& info) { return std::string(info.param.name); });

// What a player who is not the folder's owner meets (run as an account of its own, for
// the owner of the files, root included, may write anywhere).
struct PrepareFolderAsPlayer : PrepareFolder {
    void SetUp() override
    {
        PrepareFolder::SetUp();
        if (!CanRunAsAnotherAccount())
            GTEST_SKIP() << "needs root to run as another account";
        // mkdtemp gives the root mode 0700; without this the other account could not even reach
        // the folders below, and each case would fail for the wrong reason.
        ASSERT_TRUE(OpenToEveryone(tree.Root()));
    }
};

TEST_F(PrepareFolderAsPlayer, aFolderThatCannotBeWrittenIsReported)
{
    // With mode 0755 the player may enter this folder but not make sumstack in it.
    ASSERT_TRUE(MakeFolder(tree.Path("data"))); // the owner's, not the player's
    const auto outcome = PrepareAsAnotherAccount(folder, installed);
    EXPECT_EQ(
        outcome, "Sumstack cannot create the player's folder " + folder + ": Permission denied");
}

TEST_F(PrepareFolderAsPlayer, aReadOnlyFolderWithAWritableFileAndTheRightLinkIsReady)
{
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteFile(folder + "/sumstack.dat", "the player's scores"));
    // Otherwise the file would belong to root with mode 0644 and the player could not write it.
    ASSERT_TRUE(GiveToTheOtherAccount(folder + "/sumstack.dat"));
    ASSERT_EQ(
        ::symlink((installed + "/Sumstack.mid").c_str(), (folder + "/Sumstack.mid").c_str()), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // An empty string means success; a child that could not run gives a text of its own and so
    // fails the test.
    EXPECT_EQ(PrepareAsAnotherAccount(folder, installed), "");
    EXPECT_EQ(ReadAll(folder + "/sumstack.dat"), "the player's scores");
}

TEST_F(PrepareFolderAsPlayer, aReadOnlyFolderWithoutTheMusicIsReported)
{
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteFile(folder + "/sumstack.dat", "the player's scores"));
    ASSERT_TRUE(GiveToTheOtherAccount(folder + "/sumstack.dat"));
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // The data file is in place and writable, so the only step left to fail is the link.
    EXPECT_EQ(PrepareAsAnotherAccount(folder, installed),
        "Sumstack cannot link the music as " + folder + "/Sumstack.mid: Permission denied");
}

TEST_F(PrepareFolderAsPlayer, aReadOnlyFolderWithoutADataFileIsReported)
{
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Both the data file and the music are absent, and the failure names the data file: that step
    // comes before the link.
    EXPECT_EQ(PrepareAsAnotherAccount(folder, installed),
        "Sumstack cannot copy the default data file to " + folder
            + "/sumstack.dat: Permission denied");
}

// Two first starts at the same moment, many times: both succeed, the file appears whole
// and once, and nothing else is left behind.
TEST(PrepareFolderRace, twoFirstStartsAtOnceBothSucceed)
{
    ScratchTree tree;
    ASSERT_TRUE(tree.Valid());
    const int pairs = 200;
    int failedPairs = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        // A new folder for each pair keeps every pair a first start, and the missing share level
        // makes the two processes race for the parents too.
        const std::string folder = tree.Path("race" + std::to_string(pair) + "/share/sumstack");
        // The work runs in child processes, whose failed expectations would not reach this test,
        // so each reports through its exit code.
        const std::vector<int> codes
            = RunAtOnce(2, [&] { return PreparePlayerFolder(folder, tree.Installed()) ? 1 : 0; });
        const bool whole = ReadAll(folder + "/sumstack.dat") == DefaultBytes
            && LinkTarget(folder + "/Sumstack.mid") == tree.Installed() + "/Sumstack.mid"
            && Names(folder) == std::set<std::string> { "Sumstack.mid", "sumstack.dat" };
        // Comparing with exactly two zeros also counts a pair as failed when RunAtOnce returns an
        // empty list because it had no pipe.
        if (codes != std::vector<int> { 0, 0 } || !whole)
            ++failedPairs;
    }
    EXPECT_EQ(failedPairs, 0) << "of " << pairs << " pairs";
}

} // namespace
