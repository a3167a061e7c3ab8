#pragma once

#include "scores/highscoretable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sumstack::scores {

inline constexpr std::size_t DataRecordSize = 2231;
inline constexpr std::size_t ReservedBlockOffset = 5;
inline constexpr std::size_t ReservedBlockSize = 1026;
inline constexpr std::size_t FirstTableOffset = 1031; // tables of Operations 1..4 follow
inline constexpr int TableCount = 4;

using DataRecordBytes = std::array<uint8_t, DataRecordSize>;
using ReservedBlock = std::array<uint8_t, ReservedBlockSize>;

// The one record of the data file, field for field (2231 bytes):
//   0 Language, 1 ScreenMode, 2 ColourScheme (raw bytes, not validated here),
//   3 and 4 marker bytes (written as 1, never interpreted),
//   5 the 1026-byte ReservedBlock (opaque, carried unchanged),
//   1031, 1331, 1631, 1931 the 300-byte tables of Operations 1..4.
// Reading and writing a record gives back the same bytes.
struct DataRecord {
    uint8_t language = 1;
    uint8_t screenMode = 2;
    uint8_t colourScheme = 1;
    uint8_t marker3 = 1;
    uint8_t marker4 = 1;
    ReservedBlock reservedBlock {};
    std::array<HighScoreTable, TableCount> tables {}; // [0] is Operation 1

    bool operator==(const DataRecord&) const = default;
};

DataRecord ReadDataRecord(std::span<const uint8_t, DataRecordSize> bytes);

// Reads a record from the first 2231 bytes; nothing when there are fewer. Bytes after
// the first 2231 are not looked at.
std::optional<DataRecord> ParseDataRecord(std::span<const uint8_t> bytes);

DataRecordBytes WriteDataRecord(const DataRecord& record);

} // namespace sumstack::scores
