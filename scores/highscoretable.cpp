/*
 * Stores and loads high-score rows and tables, converts row names between UTF-8 and Windows-1252,
 * and finds and makes room for a new score. A table is read or written as twelve rows one after
 * another, each at a multiple of 25 bytes. InsertionRow only finds the place; a caller passes its
 * result to InsertAt when it is not 0.
 */
#include "scores/highscoretable.h"

#include "scores/windows1252.h"

#include <algorithm>
#include <cassert>

namespace sumstack::scores {

namespace {

    constexpr std::size_t ScoreOffset = 0;
    constexpr std::size_t LengthOffset = 2;
    constexpr std::size_t NameOffset = 3;
    constexpr std::size_t LevelOffset = 23;

    uint16_t ReadU16(std::span<const uint8_t> bytes, std::size_t at)
    {
        // The low byte comes first: 0x2C, 0x01 gives 0x012C, which is 300.
        return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    }

    void WriteU16(std::span<uint8_t> bytes, std::size_t at, uint16_t value)
    {
        bytes[at] = static_cast<uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    }

} // namespace

std::span<const uint8_t> HighScoreEntry::NameBytes() const
{
    return std::span(name).first(std::min<std::size_t>(nameLength, NameCapacity));
}

std::string EntryName(const HighScoreEntry& entry) { return Windows1252ToUtf8(entry.NameBytes()); }

void SetEntryName(HighScoreEntry& entry, std::string_view utf8)
{
    // The limit passed here is what lets the result fit the 20-byte array it is copied to.
    const std::vector<uint8_t> bytes = Utf8ToWindows1252(utf8, NameCapacity);
    // Cleared first so that a shorter name leaves no tail: "Jan" over "Gridley" would otherwise
    // keep "dley" after it, and operator== compares those bytes too.
    entry.name.fill(0);
    std::copy(bytes.begin(), bytes.end(), entry.name.begin());
    entry.nameLength = static_cast<uint8_t>(bytes.size());
}

HighScoreEntry ReadHighScoreEntry(std::span<const uint8_t, HighScoreEntrySize> bytes)
{
    HighScoreEntry entry;
    entry.score = ReadU16(bytes, ScoreOffset);
    entry.nameLength = bytes[LengthOffset];
    std::copy_n(bytes.begin() + NameOffset, NameCapacity, entry.name.begin());
    // Read unsigned, then reinterpreted, so stored 0xFFFF becomes level -1.
    entry.level = static_cast<int16_t>(ReadU16(bytes, LevelOffset));
    return entry;
}

void WriteHighScoreEntry(const HighScoreEntry& entry, std::span<uint8_t, HighScoreEntrySize> out)
{
    WriteU16(out, ScoreOffset, entry.score);
    out[LengthOffset] = entry.nameLength;
    std::copy(entry.name.begin(), entry.name.end(), out.begin() + NameOffset);
    WriteU16(out, LevelOffset, static_cast<uint16_t>(entry.level));
}

HighScoreEntry& HighScoreTable::at(int row)
{
    assert(row >= 1 && row <= HighScoreRows);
    return rows[static_cast<std::size_t>(row - 1)];
}

const HighScoreEntry& HighScoreTable::at(int row) const
{
    assert(row >= 1 && row <= HighScoreRows);
    return rows[static_cast<std::size_t>(row - 1)];
}

int InsertionRow(const HighScoreTable& table, int score)
{
    // With scores 12 down to 1, a score of 5 passes its tie in row 8 and gets row 9, which holds
    // 4.
    for (int row = 1; row <= HighScoreRows; ++row)
        if (score > int { table.at(row).score })
            return row;
    return 0;
}

void InsertAt(HighScoreTable& table, int row, const HighScoreEntry& entry)
{
    // Goes from the bottom up so that each row is copied before it is overwritten. For row 12 the
    // loop does not run and entry simply replaces the last row. entry must not refer to a row of
    // this table, as the shift could change it first.
    for (int below = HighScoreRows; below > row; --below)
        table.at(below) = table.at(below - 1);
    table.at(row) = entry;
}

HighScoreTable ReadHighScoreTable(std::span<const uint8_t, HighScoreTableSize> bytes)
{
    HighScoreTable table;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        table.rows[i]
            = ReadHighScoreEntry(bytes.subspan(i * HighScoreEntrySize).first<HighScoreEntrySize>());
    return table;
}

void WriteHighScoreTable(const HighScoreTable& table, std::span<uint8_t, HighScoreTableSize> out)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        WriteHighScoreEntry(
            table.rows[i], out.subspan(i * HighScoreEntrySize).first<HighScoreEntrySize>());
}

} // namespace sumstack::scores
