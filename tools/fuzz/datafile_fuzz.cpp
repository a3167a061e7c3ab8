// libFuzzer target for the data record parser, the high-score table operations and the
// name conversion. Built and run by run-fuzz.sh; any broken promise aborts.
#include "scores/datarecord.h"
#include "scores/scorebook.h"
#include "scores/windows1252.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

using namespace sumstack;
using namespace sumstack::scores;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool SameNameBytes(const HighScoreEntry& a, const HighScoreEntry& b)
{
    return std::ranges::equal(a.NameBytes(), b.NameBytes());
}

// Every stored name reads within its 20 bytes and comes back as the same bytes.
void CheckNames(const HighScoreTable& table)
{
    for (const HighScoreEntry& entry : table.rows) {
        Require(entry.NameBytes().size() <= NameCapacity);
        HighScoreEntry copy = entry;
        SetEntryName(copy, EntryName(entry));
        Require(SameNameBytes(copy, entry));
        Require(copy.score == entry.score && copy.level == entry.level);
    }
}

// The display table is the source with at most one row put in and the rows below moved
// down by one.
void CheckInsert(const ScoreBook& book, const HighScoreTable& source, int16_t level, int16_t score)
{
    if (!book.nameEntryPending) {
        Require(book.displayTable == source);
        return;
    }
    const int row = book.nameEntryRow;
    Require(row >= 1 && row <= HighScoreRows && score > 0);
    Require(int { book.displayTable.at(row).score } == score
        && book.displayTable.at(row).level == level);
    Require(int { source.at(row).score } < score);
    for (int r = 1; r < row; ++r)
        Require(book.displayTable.at(r) == source.at(r) && int { source.at(r).score } >= score);
    for (int r = row + 1; r <= HighScoreRows; ++r)
        Require(book.displayTable.at(r) == source.at(r - 1));
}

void FuzzRecord(std::span<const uint8_t> bytes)
{
    const std::optional<DataRecord> record = ParseDataRecord(bytes);
    Require(record.has_value() == (bytes.size() >= DataRecordSize));
    if (!record)
        return;
    const DataRecordBytes written = WriteDataRecord(*record);
    Require(std::equal(written.begin(), written.end(), bytes.begin()));
    for (const HighScoreTable& table : record->tables)
        CheckNames(table);

    // Drive the table operations with values taken from the tail of the input.
    ScoreBook book;
    book.scoreTables = record->tables;
    const auto operation = static_cast<Operation>(static_cast<int8_t>(bytes[0]) % 6);
    const auto score = static_cast<int16_t>(bytes[1] | (bytes[2] << 8));
    const auto level = static_cast<int16_t>(bytes[3] | (bytes[4] << 8));
    const int code = static_cast<int>(operation);
    const std::size_t table = code >= 1 && code <= 3 ? static_cast<std::size_t>(code - 1) : 3;
    const HighScoreTable source = book.scoreTables[table];
    InsertScore(book, operation, level, score);
    CheckInsert(book, source, level, score);

    const std::span<const uint8_t> tail = bytes.subspan(DataRecordSize);
    const ScoreBook beforeCommit = book;
    CommitNameEntry(
        book, operation, std::string_view(reinterpret_cast<const char*>(tail.data()), tail.size()));
    if (!beforeCommit.nameEntryPending) {
        Require(book == beforeCommit);
        return;
    }
    const HighScoreEntry& entry = book.displayTable.at(book.nameEntryRow);
    Require(entry.nameLength >= 1 && entry.nameLength <= NameCapacity);
    Require(entry.score == static_cast<uint16_t>(score) && entry.level == level);
    if (code >= 1 && code <= 4)
        Require(book.scoreTables[static_cast<std::size_t>(code - 1)] == book.displayTable);
}

// Any text, valid UTF-8 or not, becomes at most 20 bytes that read back unchanged.
void FuzzName(std::string_view text)
{
    HighScoreEntry entry;
    entry.score = 321;
    entry.level = -7;
    SetEntryName(entry, text);
    Require(entry.nameLength <= NameCapacity);
    // Plain ASCII is stored as it is, cut to 20.
    if (std::all_of(
            text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; })) {
        const std::size_t kept = std::min(text.size(), NameCapacity);
        Require(entry.nameLength == kept
            && std::equal(text.begin(), text.begin() + kept, entry.name.begin()));
    }
    Require(std::all_of(
        entry.name.begin() + entry.nameLength, entry.name.end(), [](uint8_t b) { return b == 0; }));
    Require(entry.score == 321 && entry.level == -7);
    HighScoreEntry again;
    SetEntryName(again, EntryName(entry));
    Require(SameNameBytes(again, entry));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    FuzzRecord(bytes);
    FuzzName(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
