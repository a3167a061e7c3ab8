#include "scores/datarecord.h"
#include "scores/highscoretable.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace sumstack::scores;

namespace {

std::array<uint8_t, HighScoreEntrySize> EntryBytes(
    uint16_t score, const std::string& name, uint8_t length, int16_t level)
{
    std::array<uint8_t, HighScoreEntrySize> bytes {};
    bytes[0] = static_cast<uint8_t>(score & 0xFF);
    bytes[1] = static_cast<uint8_t>(score >> 8);
    bytes[2] = length;
    std::copy(name.begin(), name.end(), bytes.begin() + 3);
    bytes[23] = static_cast<uint8_t>(static_cast<uint16_t>(level) & 0xFF);
    bytes[24] = static_cast<uint8_t>(static_cast<uint16_t>(level) >> 8);
    return bytes;
}

// Wrong offsets or byte order would read every stored score and level as nonsense.
TEST(HighScoreEntryLayout, fieldsSitAtTheirOffsetsLittleEndian)
{
    const auto bytes = EntryBytes(0xBEEF, "Relmo", 5, -2);
    const HighScoreEntry entry = ReadHighScoreEntry(bytes);
    EXPECT_EQ(entry.score, 0xBEEF);
    EXPECT_EQ(entry.level, -2);
    EXPECT_EQ(entry.nameLength, 5);
    EXPECT_EQ(EntryName(entry), "Relmo");

    std::array<uint8_t, HighScoreEntrySize> written {};
    WriteHighScoreEntry(entry, written);
    EXPECT_EQ(written, bytes);
}

// Reading past the 20 name bytes would show the level (or the next row) as letters.
TEST(HighScoreEntryLayout, damagedLengthReadsAsTwenty)
{
    const auto bytes = EntryBytes(7, "ABCDEFGHIJKLMNOPQRST", 255, 0x5A5A);
    const HighScoreEntry entry = ReadHighScoreEntry(bytes);
    EXPECT_EQ(entry.NameBytes().size(), NameCapacity);
    EXPECT_EQ(EntryName(entry), "ABCDEFGHIJKLMNOPQRST");
}

// Rewriting a damaged length or the unused name bytes would break the byte-exact save.
TEST(HighScoreEntryLayout, damagedEntryIsWrittenBackAsRead)
{
    auto bytes = EntryBytes(3, "Ab\xFF\x01junk-after-len", 200, 9);
    const HighScoreEntry entry = ReadHighScoreEntry(bytes);
    std::array<uint8_t, HighScoreEntrySize> written {};
    WriteHighScoreEntry(entry, written);
    EXPECT_EQ(written, bytes);
}

// Names go to the screen as UTF-8: a Latin-1 reading would show 0x80 as a control code.
TEST(HighScoreEntryNames, storedBytesAreShownAsUtf8)
{
    const HighScoreEntry entry = ReadHighScoreEntry(EntryBytes(1, "Zo\xEB \x80", 5, 1));
    EXPECT_EQ(EntryName(entry), "Zo\xC3\xAB \xE2\x82\xAC");
}

// A character the code page lacks must take exactly one byte and leave the rest intact.
TEST(HighScoreEntryNames, unmappableCharacterIsStoredAsQuestionMark)
{
    HighScoreEntry entry;
    entry.score = 77;
    entry.level = 4;
    entry.name.fill(0xAA);
    SetEntryName(entry, "Li \xE9\x9B\xB7 \xF0\x9F\x98\x80!");
    EXPECT_EQ(entry.nameLength, 7);
    EXPECT_EQ(std::string(entry.NameBytes().begin(), entry.NameBytes().end()), "Li ? ?!");
    EXPECT_EQ(entry.name[7], 0) << "bytes after the name are cleared";
    EXPECT_EQ(entry.score, 77);
    EXPECT_EQ(entry.level, 4);
}

DataRecordBytes CountingBytes()
{
    DataRecordBytes bytes {};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// A table read from the wrong offset would give one operation another's high scores.
TEST(DataRecordLayout, partsSitAtTheirOffsets)
{
    DataRecordBytes bytes = CountingBytes();
    bytes[0] = 3;
    bytes[1] = 1;
    bytes[2] = 2;
    const DataRecord record = ReadDataRecord(bytes);
    EXPECT_EQ(record.language, 3);
    EXPECT_EQ(record.screenMode, 1);
    EXPECT_EQ(record.colourScheme, 2);
    EXPECT_EQ(record.reservedBlock.front(), bytes[5]);
    EXPECT_EQ(record.reservedBlock.back(), bytes[1030]);
    for (std::size_t t = 0; t < TableCount; ++t) {
        const std::size_t at = 1031 + 300 * t;
        EXPECT_EQ(record.tables[t].at(1).score, bytes[at] | (bytes[at + 1] << 8)) << t;
        EXPECT_EQ(record.tables[t].at(12).level,
            static_cast<int16_t>(bytes[at + 298] | (bytes[at + 299] << 8)))
            << t;
    }
}

// Any byte lost or moved on the way through the record would change the saved file.
TEST(DataRecordLayout, recordIsWrittenBackByteForByte)
{
    const DataRecordBytes bytes = CountingBytes();
    EXPECT_EQ(WriteDataRecord(ReadDataRecord(bytes)), bytes);
}

// A parser that accepted a short buffer would read beyond it.
TEST(DataRecordLayout, shortBufferGivesNoRecordAndLongOneItsFirstRecord)
{
    std::vector<uint8_t> bytes(DataRecordSize - 1, 1);
    EXPECT_FALSE(ParseDataRecord(bytes).has_value());
    bytes.resize(3000, 9);
    const auto record = ParseDataRecord(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->tables[3].at(12).level, 0x0901) << "last field ends at byte 2230";
}

} // namespace
