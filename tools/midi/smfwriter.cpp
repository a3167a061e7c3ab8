/*
 * Serialises tracks into one byte buffer. WriteStandardMidiFile takes the tracks by value, so
 * TrackData can sort its copies in place, and each track is encoded completely before its chunk is
 * written, because the chunk's length comes ahead of its data.
 */
#include "tools/midi/smfwriter.h"

#include <algorithm>

namespace sumstack::midi {

namespace {

    // Writes the low bytes of value, high byte first: 480 in two bytes is 01 E0.
    void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes)
    {
        for (int i = bytes - 1; i >= 0; --i)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }

    // A variable-length quantity: seven bits a byte, most significant first, the high bit
    // set on all bytes but the last.
    void PutVariableLength(std::vector<uint8_t>& out, uint32_t value)
    {
        // 32 bits in groups of seven need at most five. 480 splits into 0x60 and 3, which go out
        // in reverse as 83 60.
        uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = value & 0x7F;
            value >>= 7;
        } while (value);
        while (n-- > 0)
            out.push_back(static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
    }

    std::vector<uint8_t> TrackData(Track& track)
    {
        // Deltas are unsigned, so the ticks must ascend. The stable sort keeps events with equal
        // tick and order as they were added.
        std::stable_sort(
            track.events.begin(), track.events.end(), [](const TrackEvent& a, const TrackEvent& b) {
                return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
            });
        std::vector<uint8_t> data;
        std::vector<uint8_t> name { 0xFF, 0x03, static_cast<uint8_t>(track.name.size()) };
        name.insert(name.end(), track.name.begin(), track.name.end());
        PutVariableLength(data, 0);
        data.insert(data.end(), name.begin(), name.end());
        uint32_t last = 0;
        for (const TrackEvent& event : track.events) {
            PutVariableLength(data, event.tick - last);
            last = event.tick;
            data.insert(data.end(), event.bytes.begin(), event.bytes.end());
        }
        // The end-of-track event follows the last event at once, with a delta of zero.
        PutVariableLength(data, 0);
        data.insert(data.end(), { 0xFF, 0x2F, 0x00 });
        return data;
    }

} // namespace

std::vector<uint8_t> WriteStandardMidiFile(std::vector<Track> tracks, uint16_t ticksPerQuarter)
{
    std::vector<uint8_t> out { 'M', 'T', 'h', 'd' };
    PutBigEndian(out, 6, 4);
    PutBigEndian(out, 1, 2);
    PutBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    PutBigEndian(out, ticksPerQuarter, 2);
    for (Track& track : tracks) {
        const std::vector<uint8_t> data = TrackData(track);
        out.insert(out.end(), { 'M', 'T', 'r', 'k' });
        PutBigEndian(out, static_cast<uint32_t>(data.size()), 4);
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

} // namespace sumstack::midi
