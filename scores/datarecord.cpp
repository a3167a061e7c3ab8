/*
 * Converts the data file's raw bytes to a DataRecord and back by copying five single bytes, the
 * reserved block and the tables at fixed offsets. Reading and writing use the same offsets, so a
 * change to one side needs the same change to the other. ParseDataRecord only settles the length,
 * then hands over to ReadDataRecord.
 */
#include "scores/datarecord.h"

#include <algorithm>

namespace sumstack::scores {

namespace {

    std::size_t TableOffset(std::size_t index)
    {
        // index counts from 0: index 2 starts at 1031 + 2 * 300 = 1631.
        return FirstTableOffset + index * HighScoreTableSize;
    }

} // namespace

DataRecord ReadDataRecord(std::span<const uint8_t, DataRecordSize> bytes)
{
    DataRecord record;
    record.language = bytes[0];
    record.screenMode = bytes[1];
    record.colourScheme = bytes[2];
    record.marker3 = bytes[3];
    record.marker4 = bytes[4];
    std::copy_n(
        bytes.begin() + ReservedBlockOffset, ReservedBlockSize, record.reservedBlock.begin());
    for (std::size_t i = 0; i < record.tables.size(); ++i)
        record.tables[i]
            = ReadHighScoreTable(bytes.subspan(TableOffset(i)).first<HighScoreTableSize>());
    return record;
}

std::optional<DataRecord> ParseDataRecord(std::span<const uint8_t> bytes)
{
    // Must come first, as taking 2231 elements from a shorter span is undefined.
    if (bytes.size() < DataRecordSize)
        return std::nullopt;
    return ReadDataRecord(bytes.first<DataRecordSize>());
}

DataRecordBytes WriteDataRecord(const DataRecord& record)
{
    DataRecordBytes bytes {};
    bytes[0] = record.language;
    bytes[1] = record.screenMode;
    bytes[2] = record.colourScheme;
    bytes[3] = record.marker3;
    bytes[4] = record.marker4;
    std::copy(record.reservedBlock.begin(), record.reservedBlock.end(),
        bytes.begin() + ReservedBlockOffset);
    const std::span<uint8_t, DataRecordSize> out(bytes);
    for (std::size_t i = 0; i < record.tables.size(); ++i)
        WriteHighScoreTable(
            record.tables[i], out.subspan(TableOffset(i)).first<HighScoreTableSize>());
    return bytes;
}

// Together these prove that the parts leave no gap: 5 + 1026 = 1031 and 1031 + 4 * 300 = 2231.
static_assert(FirstTableOffset == ReservedBlockOffset + ReservedBlockSize);
static_assert(FirstTableOffset + TableCount * HighScoreTableSize == DataRecordSize);

} // namespace sumstack::scores
