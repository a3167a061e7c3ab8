#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sumstack::midi {

// One timed MIDI event of a track: its time in ticks and its bytes as they go into the file
// (a channel message, or 0xFF type length data for a meta event).
struct TrackEvent {
    uint32_t tick = 0;
    int order = 0; // among events at one tick: lower first (note offs before note ons)
    std::vector<uint8_t> bytes;
};

struct Track {
    std::string name;
    std::vector<TrackEvent> events;
};

// A format 1 standard MIDI file with the given ticks per quarter note: the tracks' events
// sorted by time, written with delta times, each track ended by its end-of-track event.
std::vector<uint8_t> WriteStandardMidiFile(std::vector<Track> tracks, uint16_t ticksPerQuarter);

} // namespace sumstack::midi
