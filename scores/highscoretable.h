#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sumstack::scores {

inline constexpr std::size_t NameCapacity = 20;
inline constexpr std::size_t HighScoreEntrySize = 25;
inline constexpr int HighScoreRows = 12;
inline constexpr std::size_t HighScoreTableSize = HighScoreEntrySize * HighScoreRows; // 300

// One row of a high-score table, field for field as it is stored (25 bytes,
// little-endian): score at 0 (unsigned 16-bit), name length at 2, 20 name bytes in
// Windows-1252 at 3, level at 23 (signed 16-bit). Every byte is kept as read, a damaged
// length and the unused name bytes included, so a table read and written again is the
// same 25 bytes per row.
struct HighScoreEntry {
    uint16_t score = 0;
    uint8_t nameLength = 0;
    std::array<uint8_t, NameCapacity> name {};
    int16_t level = 0;

    bool operator==(const HighScoreEntry&) const = default;

    // The meaningful name bytes: the first nameLength of them, at most all 20 (a damaged
    // length above 20 reads as 20).
    std::span<const uint8_t> NameBytes() const;
};

// The name for the screen, as UTF-8.
std::string EntryName(const HighScoreEntry& entry);

// Stores a UTF-8 name, cut to 20 characters; a character that Windows-1252 cannot hold
// is stored as '?'. The name bytes after the new length become zero.
void SetEntryName(HighScoreEntry& entry, std::string_view utf8);

HighScoreEntry ReadHighScoreEntry(std::span<const uint8_t, HighScoreEntrySize> bytes);
void WriteHighScoreEntry(const HighScoreEntry& entry, std::span<uint8_t, HighScoreEntrySize> out);

// Twelve rows, row 1 the best. Rows are numbered 1..12 as on the screen.
struct HighScoreTable {
    std::array<HighScoreEntry, HighScoreRows> rows {};

    HighScoreEntry& at(int row);
    const HighScoreEntry& at(int row) const;

    bool operator==(const HighScoreTable&) const = default;
};

// The row a score takes by the insert rule: above the first row with a smaller score, so a
// tie goes below the rows it ties with; 0 when the score makes no row.
int InsertionRow(const HighScoreTable& table, int score);

// Puts entry at row (1..12), moving that row and the ones under it down one; row 12 drops
// off.
void InsertAt(HighScoreTable& table, int row, const HighScoreEntry& entry);

HighScoreTable ReadHighScoreTable(std::span<const uint8_t, HighScoreTableSize> bytes);
void WriteHighScoreTable(const HighScoreTable& table, std::span<uint8_t, HighScoreTableSize> out);

} // namespace sumstack::scores
