#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace sumstack::music::testing {

// Builds small MIDI files byte by byte for the tests.
struct MidiBytes {
    std::vector<uint8_t> bytes;

    MidiBytes& Raw(std::initializer_list<int> values)
    {
        for (int v : values)
            bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    MidiBytes& Header(int format, int tracks, int division = 480)
    {
        return Raw({ 'M', 'T', 'h', 'd', 0, 0, 0, 6, format >> 8, format & 0xFF, tracks >> 8,
            tracks & 0xFF, division >> 8, division & 0xFF });
    }
    // A track chunk around the given events; length -1 writes their true length.
    MidiBytes& Track(const std::vector<uint8_t>& events, long length = -1)
    {
        const auto n = static_cast<uint32_t>(length < 0 ? long(events.size()) : length);
        Raw({ 'M', 'T', 'r', 'k', int(n >> 24), int(n >> 16 & 0xFF), int(n >> 8 & 0xFF),
            int(n & 0xFF) });
        bytes.insert(bytes.end(), events.begin(), events.end());
        return *this;
    }
};

// One note and the end of the track.
inline const std::vector<uint8_t> OneNote { 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00,
    0xFF, 0x2F, 0x00 };

// Two seconds at 120 bpm of every channel but the drums holding a six-note chord at full
// velocity and volume: far louder than the piece ever gets.
inline std::vector<uint8_t> LoudEvents()
{
    std::vector<uint8_t> e;
    for (int ch = 0; ch < 16; ++ch) {
        if (ch == 9)
            continue;
        e.insert(e.end(),
            { 0x00, uint8_t(0xC0 | ch), uint8_t(ch * 8), 0x00, uint8_t(0xB0 | ch), 7, 127 });
        for (int k : { 48, 52, 55, 60, 64, 67 })
            e.insert(e.end(), { 0x00, uint8_t(0x90 | ch), uint8_t(k), 127 });
    }
    // 1920 ticks at 480 a quarter: four beats, 2 s at the default 120 bpm.
    e.insert(e.end(), { 0x8F, 0x00, 0xFF, 0x2F, 0x00 });
    return e;
}

} // namespace sumstack::music::testing
