// The strict check of the music file: good files pass, each kind of damage is named.
#include "play/music/midicheck.h"
#include "tests/audio/midibytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace sumstack::music;
using sumstack::music::testing::LoudEvents;
using sumstack::music::testing::MidiBytes;
using sumstack::music::testing::OneNote;

namespace {

// The bytes are taken by value, so the caller's file stays whole. The size must not exceed the
// file's: resize would then pad with zeros instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Format 1 with two tracks makes 56 bytes: 14 of header, then twice 8 of chunk header and 13 of
// events. Cut to 11, it ends inside the header; cut to 30, the first track keeps 8 of its 13 event
// bytes; cut to 35, that track is whole and nothing of the second is left.
std::vector<uint8_t> TwoTracks()
{
    return MidiBytes().Header(1, 2).Track(OneNote).Track(OneNote).bytes;
}

struct DamageCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // The default lets the good cases leave the field out. A cause given here must be the
    // checker's full message, as the test compares the whole text.
    const char* cause = nullptr; // nullptr: the file is good
};

// GoogleTest prints a failing parameter through this operator, so a report shows the case's name
// and not a dump of the struct. It is found by argument lookup and has to stay in the namespace of
// DamageCase.
std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class MidiCheck : public ::testing::TestWithParam<DamageCase> { };

// Fails when a damaged file passes (and would reach the player) or a good one is refused,
// or when the cause given is not the damage the file has.
TEST_P(MidiCheck, namesTheDamage)
{
    const DamageCase& c = GetParam();
    const std::optional<std::string> fault = CheckMidiFile(c.bytes);
    // The good files leave here, because the comparison at the end would read a null cause as a
    // string.
    if (!c.cause) {
        // The message is evaluated only when the expectation fails, that is, when there is a fault
        // to dereference.
        EXPECT_FALSE(fault) << *fault;
        return;
    }
    // This has to stop the test: with no fault, the next line would dereference an empty optional.
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, c.cause);
}

// Some cases turn on their numbers. The longer header declares 8 bytes, so 7, 7 must be skipped,
// as must the unknown chunk. Under running status, 62, 100 reuses the 0x90 before it. A track
// length of 0x7FFFFFF0 added to its offset of 22 no longer fits a signed 32-bit integer. The
// division 0xE728 has its top bit set, which marks SMPTE time. The delta time has four
// continuation bytes where the format allows four bytes in all. The meta event claims 64 bytes
// with 5 left, and 0xBC is above 127, the highest data byte. The case names become test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Files, MidiCheck,
    ::testing::Values(DamageCase { "oneTrack", MidiBytes().Header(0, 1).Track(OneNote).bytes },
        DamageCase { "twoTracks", TwoTracks() },
        DamageCase { "loud", MidiBytes().Header(0, 1).Track(LoudEvents()).bytes },
        DamageCase { "longerHeaderAndForeignChunk",
            MidiBytes()
                .Raw({ 'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 1, 0, 1, 1, 0xE0, 7, 7 })
                .Raw({ 'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2 })
                .Track(OneNote)
                .bytes },
        DamageCase { "runningStatus",
            MidiBytes()
                .Header(0, 1)
                .Track({ 0x00, 0x90, 60, 100, 0x10, 62, 100, 0x10, 60, 0, 0x10, 62, 0, 0x00, 0xFF,
                    0x2F, 0x00 })
                .bytes },
        DamageCase { "empty", {}, "it does not begin with a MIDI header" },
        DamageCase { "wrongHeader",
            MidiBytes()
                .Raw({ 'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0 })
                .Track(OneNote)
                .bytes,
            "it does not begin with a MIDI header" },
        DamageCase { "shortHeader",
            MidiBytes().Raw({ 'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1 }).bytes,
            "its header is too short" },
        DamageCase { "truncatedInHeader", Cut(TwoTracks(), 11), "the file ends inside its header" },
        DamageCase { "truncatedInTrack", Cut(TwoTracks(), 30),
            "the track length runs past the end of the file" },
        DamageCase { "truncatedBeforeSecondTrack", Cut(TwoTracks(), 14 + 8 + OneNote.size()),
            "it ends after 1 of its 2 tracks" },
        DamageCase { "trackLengthPastEnd",
            MidiBytes().Header(0, 1).Track(OneNote, 0x7FFFFFF0).bytes,
            "the track length runs past the end of the file" },
        DamageCase { "hugeTrackCount", MidiBytes().Header(1, 65535).Track(OneNote).bytes,
            "it ends after 1 of its 65535 tracks" },
        DamageCase { "noTracks", MidiBytes().Header(1, 0).bytes, "it has no tracks" },
        DamageCase { "format2", MidiBytes().Header(2, 1).Track(OneNote).bytes,
            "its format 2 is not played (only 0 and 1 are)" },
        DamageCase { "format0WithTwoTracks",
            MidiBytes().Header(0, 2).Track(OneNote).Track(OneNote).bytes,
            "a format 0 file must have exactly one track" },
        DamageCase { "smpteDivision", MidiBytes().Header(0, 1, 0xE728).Track(OneNote).bytes,
            "its time division is not in ticks per quarter note" },
        DamageCase { "noEndOfTrack", MidiBytes().Header(0, 1).Track({ 0x00, 0x90, 60, 100 }).bytes,
            "a track has no end-of-track event" },
        DamageCase { "dataAfterEnd",
            MidiBytes().Header(0, 1).Track({ 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 60, 100 }).bytes,
            "data follows the end of a track" },
        DamageCase { "runningStatusFirst",
            MidiBytes().Header(0, 1).Track({ 0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00 }).bytes,
            "a track uses running status before any channel message" },
        DamageCase { "fiveByteDelta",
            MidiBytes()
                .Header(0, 1)
                .Track({ 0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00 })
                .bytes,
            "a delta time is damaged" },
        DamageCase { "metaPastTrack",
            MidiBytes()
                .Header(0, 1)
                .Track({ 0x00, 0xFF, 0x03, 0x40, 'a', 0x00, 0xFF, 0x2F, 0x00 })
                .bytes,
            "a meta event runs past the end of its track" },
        DamageCase { "sysexPastTrack",
            MidiBytes().Header(0, 1).Track({ 0x00, 0xF0, 0x7F, 1, 2, 0xFF, 0x2F, 0x00 }).bytes,
            "a system exclusive message runs past the end of its track" },
        DamageCase { "badDataByte",
            MidiBytes().Header(0, 1).Track({ 0x00, 0x90, 0xBC, 100, 0x00, 0xFF, 0x2F, 0x00 }).bytes,
            "a channel message has a damaged data byte" },
        DamageCase { "realTimeByte",
            MidiBytes().Header(0, 1).Track({ 0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00 }).bytes,
            "a track holds a system message a file may not hold" },
        DamageCase { "endsInsideEvent", MidiBytes().Header(0, 1).Track({ 0x00, 0x90, 60 }).bytes,
            "a track ends inside an event" }),
    [](const auto& info) { return std::string(info.param.name); });

// Fails when the piece the build writes is not a file the check (and so Open) accepts.
TEST(MidiCheck, theBuiltPieceIsAStandardMidiFile)
{
    std::ifstream in(SUMSTACK_RUN_DIR "/Sumstack.mid", std::ios::binary);
    // Without this stop, a piece that was not built would be read as zero bytes and reported as a
    // damaged file.
    ASSERT_TRUE(in);
    // The stream-buffer iterators keep the bytes that formatted reading would skip as white space.
    // The parentheses around the first argument keep the line from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file is checked only here: the loop below takes the lengths 0, 97, 194 and so on,
    // and stays under the full size.
    EXPECT_FALSE(CheckMidiFile(bytes));
    // Every cut of it is refused: a truncated copy never reaches the player.
    for (size_t size = 0; size < bytes.size(); size += 97)
        ASSERT_TRUE(CheckMidiFile(std::span(bytes).first(size))) << "cut at " << size;
}

} // namespace
