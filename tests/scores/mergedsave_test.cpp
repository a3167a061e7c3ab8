// The end-of-run save of a data file that two runs share: each run's new rows join the
// rows the other run saved in the meantime, and nothing is overwritten blindly.
#include "scores/datafile.h"
#include "scores/datarecord.h"
#include "scores/mergedsave.h"
#include "tests/scores/scratchfiles.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace sumstack;
using namespace sumstack::scores;
using namespace sumstack::testing;
namespace fs = std::filesystem;

namespace {

// A table written as its rows, row 1 first, separated by commas: "20 Zoe 3" is a row
// with score 20, name "Zoe" and level 3; a bare number n is the shipped row of score n
// (name "s<n>", level 1). Rows not written are the empty row (score 0, no name, level 0).
HighScoreTable Table(const std::string& rows)
{
    HighScoreTable table;
    std::istringstream list(rows);
    std::string row;
    int at = 1;
    while (std::getline(list, row, ',')) {
        std::istringstream fields(row);
        int score = 0;
        std::string name;
        int level = 1;
        fields >> score;
        if (!(fields >> name))
            name = "s" + std::to_string(score);
        else
            fields >> level;
        HighScoreEntry& entry = table.at(at++);
        entry.score = static_cast<uint16_t>(score);
        entry.level = static_cast<int16_t>(level);
        SetEntryName(entry, name);
    }
    return table;
}

// The same notation back, for readable failures; shipped rows print as their number.
std::string Rows(const HighScoreTable& table)
{
    std::string out;
    for (int row = 1; row <= HighScoreRows; ++row) {
        const HighScoreEntry& entry = table.at(row);
        if (row > 1)
            out += ", ";
        const std::string name = EntryName(entry);
        out += std::to_string(entry.score);
        if (name != "s" + std::to_string(entry.score) || entry.level != 1)
            out += " " + name + " " + std::to_string(entry.level);
    }
    return out;
}

const std::string Shipped = "12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1";

struct MergeCase {
    const char* name;
    std::string loaded; // the table as this run read it at start-up
    std::string mine; // the table at the end of this run
    std::string onDisk; // the table another run saved in the meantime
    std::string merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeTableTest : public ::testing::TestWithParam<MergeCase> { };

// A slip here loses a pupil's score (overwritten by the other run), shows one twice, or
// puts it where the insert rule would not.
TEST_P(MergeTableTest, givesEachRunsRowsTheirPlace)
{
    const MergeCase& c = GetParam();
    const HighScoreTable merged = MergeTable(Table(c.loaded), Table(c.mine), Table(c.onDisk));
    EXPECT_EQ(Rows(merged), Rows(Table(c.merged)));
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeTableTest,
    ::testing::Values(MergeCase { "nothingNewKeepsTheDisk", Shipped, Shipped,
                          "30 Jons 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
                          "30 Jons 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2" },
        MergeCase { "bothRunsAddRows", Shipped, "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "15 Jons 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "20 Zoe 3, 15 Jons 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3" },
        MergeCase { "bothRunsAddRowsInTheMiddle", Shipped,
            "12, 11, 10, 9, 8, 7, 7 Zoe 4, 6, 5, 4, 3, 2",
            "12, 11, 10, 9, 9 Jons 5, 8, 7, 6, 5, 4, 3, 2",
            "12, 11, 10, 9, 9 Jons 5, 8, 7, 7 Zoe 4, 6, 5, 4, 3" },
        MergeCase { "aRowTheDiskHasAlreadyIsNotAddedTwice", Shipped,
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2" },
        MergeCase { "twoEqualRowsOfOneRunBothStay", Shipped,
            "5 Ann 1, 5 Ann 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3",
            "12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1",
            "12, 11, 10, 9, 8, 7, 6, 5, 5 Ann 1, 5 Ann 1, 4, 3" },
        // A table that is full of better scores takes none of this run's rows.
        MergeCase { "aFullTableTakesNoLowerRow", Shipped,
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "90 A 1, 80 B 1, 70 C 1, 60 D 1, 50 E 1, 40 F 1, 35 G 1, 30 H 1, 28 I 1, 26 J 1, "
            "24 K 1, 22 L 1",
            "90 A 1, 80 B 1, 70 C 1, 60 D 1, 50 E 1, 40 F 1, 35 G 1, 30 H 1, 28 I 1, 26 J 1, "
            "24 K 1, 22 L 1" },
        MergeCase { "aFullTableDropsItsLastRowForABetterOne", Shipped,
            "25 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "90 A 1, 80 B 1, 70 C 1, 60 D 1, 50 E 1, 40 F 1, 35 G 1, 30 H 1, 28 I 1, 26 J 1, "
            "24 K 1, 22 L 1",
            "90 A 1, 80 B 1, 70 C 1, 60 D 1, 50 E 1, 40 F 1, 35 G 1, 30 H 1, 28 I 1, 26 J 1, "
            "25 Zoe 3, 24 K 1" },
        // A tie goes below the row that was there first: the other run's, already saved.
        MergeCase { "aTieGoesBelowTheSavedRow", Shipped,
            "15 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "15 Jons 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "15 Jons 2, 15 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3" },
        MergeCase { "aTieWithRowTwelveDoesNotEnter", Shipped,
            "12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 Zoe 3, 2",
            "12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 Jons 2, 2",
            "12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 Jons 2, 2" },
        // Same score, another name or level: another row.
        MergeCase { "aRowDifferingOnlyInItsLevelIsAnotherRow", Shipped,
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "20 Zoe 4, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "20 Zoe 4, 20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3" },
        // A row of the start that the other run pushed off does not come back.
        MergeCase { "aPushedOffRowStaysOff", Shipped, "12, 11, 10, 9, 8, 7, 6, 5, 4 Zoe 3, 4, 3, 2",
            "50 Jons 2, 40 Ida 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3",
            "50 Jons 2, 40 Ida 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4 Zoe 3" },
        // The other run's file was reset to the shipped tables: this run's row joins them.
        MergeCase { "aResetTableGetsOnlyThisRunsRows",
            "70 Old 5, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2",
            "70 Old 5, 20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3", Shipped,
            "20 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2" },
        // Rows out of order on disk (an edited file): the row goes above the first smaller.
        MergeCase { "anUnsortedDiskTableIsNotSorted", Shipped,
            "9 Zoe 3, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2", "12, 3, 11, 10, 9, 8, 7, 6, 5, 4, 2, 1",
            "12, 9 Zoe 3, 3, 11, 10, 9, 8, 7, 6, 5, 4, 2" }),
    [](const auto& info) { return std::string(info.param.name); });

struct MergedSaveTest : ::testing::Test {
    ScratchDir dir;
    fs::path file = dir / "sumstack.dat";

    // A run that loads the file, adds one Adding row (score, name, level 3) and keeps its
    // book for a later save.
    struct Run {
        AppState state;
        ScoreBook book;
        ScoreTables loaded {};
    };
    Run Start()
    {
        Run run;
        EXPECT_EQ(LoadDataFile(run.state, run.book, file), std::nullopt);
        run.loaded = run.book.scoreTables;
        return run;
    }
    static void Add(Run& run, int16_t score, const char* name)
    {
        InsertScore(run.book, Operation::Adding, 3, score);
        CommitNameEntry(run.book, Operation::Adding, name);
    }
    static std::optional<DataFileError> End(const Run& run, const fs::path& path)
    {
        return SaveMergedDataFile(run.state, run.book, run.loaded, path);
    }
    HighScoreTable SavedAdding() const
    {
        const auto record = ParseDataRecord(ReadBytes(file));
        return record ? record->tables[0] : HighScoreTable {};
    }
};

// Two players in one folder: B saves first, then A, who started before B saved; then
// the other way round. Both rows must be in the file.
TEST_F(MergedSaveTest, twoRunsFinishingInEitherOrderKeepBothRows)
{
    for (const bool aFirst : { false, true }) {
        SCOPED_TRACE(aFirst ? "A saves first" : "B saves first");
        ASSERT_EQ(SaveDataFile(AppState {}, DefaultScoreBook(), file), std::nullopt);
        Run a = Start();
        Run b = Start();
        Add(a, 30, "Zoë");
        Add(b, 20, "Jöns");
        a.state.language = Language::Dutch; // the settings are those of the run saving last
        ASSERT_EQ(End(aFirst ? a : b, file), std::nullopt);
        ASSERT_EQ(End(aFirst ? b : a, file), std::nullopt);
        EXPECT_EQ(Rows(SavedAdding()),
            Rows(Table("30 Zoë 3, 20 Jöns 3, 12 Relmo 1, 11 Fizzwig 1, 10 Gridley 1, "
                       "9 Tickholm 1, 8 Trianko 1, 7 Stelbrin 1, 6 Bathurin 1, 5 Orbivald 1, "
                       "4 Ellipsor 1, 3 Voltrane 1")));
        EXPECT_EQ(ReadBytes(file)[0], aFirst ? 1 : 3);
    }
}

// The file removed while the program ran: this run's record is written anew.
TEST_F(MergedSaveTest, aFileGoneByNowIsWrittenFromThisRun)
{
    ASSERT_EQ(SaveDataFile(AppState {}, DefaultScoreBook(), file), std::nullopt);
    Run a = Start();
    Add(a, 30, "Zoe");
    fs::remove(file);
    ASSERT_EQ(End(a, file), std::nullopt);
    EXPECT_EQ(SavedAdding(), a.book.scoreTables[0]);
}

struct UnreadableCase {
    const char* name;
    void (*spoil)(const fs::path& file);
    const char* message;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class MergedSaveUnreadable : public MergedSaveTest,
                             public ::testing::WithParamInterface<UnreadableCase> { };

// Another program left the file unreadable: the save reports the read's error and leaves
// the file as it found it, rather than overwrite what it cannot see.
TEST_P(MergedSaveUnreadable, leavesTheFileAndReportsTheError)
{
    ASSERT_EQ(SaveDataFile(AppState {}, DefaultScoreBook(), file), std::nullopt);
    Run a = Start();
    Add(a, 30, "Zoe");
    GetParam().spoil(file);
    std::vector<uint8_t> before;
    if (fs::is_regular_file(file))
        before = ReadBytes(file);
    const auto error = End(a, file);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, GetParam().message);
    if (fs::is_regular_file(file)) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(FolderEntries(dir.path()).size(), 1u) << "nothing beside the file";
}

INSTANTIATE_TEST_SUITE_P(Files, MergedSaveUnreadable,
    ::testing::Values(
        UnreadableCase { "cutShort", [](const fs::path& f) { fs::resize_file(f, 100); },
            "Read beyond end of file" },
        UnreadableCase {
            "empty", [](const fs::path& f) { fs::resize_file(f, 0); }, "Read beyond end of file" },
        UnreadableCase { "aFolderInItsPlace",
            [](const fs::path& f) {
                fs::remove(f);
                fs::create_directory(f);
            },
            "I/O error 21" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
