/*
 * Walks a MIDI file from front to back without playing it and stops at the first fault with a
 * short text naming it. CheckMidiFile proves the header, then steps from chunk to chunk and hands
 * the body of each track chunk to a TrackReader, which decodes the events in order. Both keep
 * their position at or before the end of the data, so the subtractions that give the bytes left
 * cannot wrap round.
 */
#include "play/music/midicheck.h"

#include <algorithm>
#include <cstring>

namespace sumstack::music {

namespace {

    // The most significant byte comes first: 0x01 0xE0 gives 1 * 256 + 224 = 480. The caller makes
    // sure that the bytes are there.
    uint32_t BigEndian(const uint8_t* p, int bytes)
    {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | p[i];
        return value;
    }

    // Reads the events of one track chunk.
    class TrackReader {
    public:
        TrackReader(std::span<const uint8_t> data, std::vector<int>* programs)
            : m_data(data)
            , m_programs(programs)
        {
        }

        std::optional<std::string> Check()
        {
            uint8_t status = 0; // the running status; 0 while there is none
            while (m_at < m_data.size()) {
                if (!SkipVariableLength())
                    return "a delta time is damaged";
                if (m_at >= m_data.size())
                    return "a track ends inside an event";
                uint8_t first = m_data[m_at];
                // A byte below 0x80 is already the event's first data byte, so m_at stays on it
                // and the last channel status serves again: 90 3C 40, a delta time, then 3E 40 are
                // two note events.
                if (first & 0x80) {
                    ++m_at;
                } else if (status == 0) {
                    return "a track uses running status before any channel message";
                } else {
                    first = status;
                }
                if (first == 0xFF) {
                    if (m_at >= m_data.size())
                        return "a track ends inside an event";
                    const uint8_t type = m_data[m_at++];
                    uint32_t length = 0;
                    if (!ReadVariableLength(length) || length > m_data.size() - m_at)
                        return "a meta event runs past the end of its track";
                    m_at += length;
                    if (type == 0x2F)
                        return m_at == m_data.size()
                            ? std::nullopt
                            : std::optional<std::string>("data follows the end of a track");
                    // A meta event ends the running status, so the next event must bring a status
                    // byte of its own.
                    status = 0;
                } else if (first == 0xF0 || first == 0xF7) {
                    uint32_t length = 0;
                    if (!ReadVariableLength(length) || length > m_data.size() - m_at)
                        return "a system exclusive message runs past the end of its track";
                    m_at += length;
                    status = 0;
                } else if (first >= 0xF0) {
                    return "a track holds a system message a file may not hold";
                } else {
                    status = first;
                    // Statuses 0xC0 to 0xDF, program change and channel pressure, carry one data
                    // byte and the other channel messages two: 0xD3 & 0xE0 is 0xC0, but 0xE3 &
                    // 0xE0 is 0xE0.
                    const size_t dataBytes = (first & 0xE0) == 0xC0 ? 1 : 2;
                    if (m_data.size() - m_at < dataBytes)
                        return "a track ends inside an event";
                    for (size_t i = 0; i < dataBytes; ++i)
                        if (m_data[m_at++] & 0x80)
                            return "a channel message has a damaged data byte";
                    // The program is the data byte just read, at m_at - 1: C9 08 is noted as 9 *
                    // 128 + 8 = 1160.
                    if ((first & 0xF0) == 0xC0 && m_programs)
                        Note((first & 0x0F) * 128 + m_data[m_at - 1]);
                }
            }
            return "a track has no end-of-track event";
        }

    private:
        // Each byte gives seven bits, and its high bit says that another follows: 0x81 0x48 gives
        // 1 * 128 + 72 = 200. A fourth byte with the high bit still set is a fault, so a good
        // value stays below 2^28.
        bool ReadVariableLength(uint32_t& value)
        {
            value = 0;
            for (int i = 0; i < 4; ++i) {
                if (m_at >= m_data.size())
                    return false;
                const uint8_t byte = m_data[m_at++];
                value = value << 7 | (byte & 0x7F);
                if (!(byte & 0x80))
                    return true;
            }
            return false;
        }
        bool SkipVariableLength()
        {
            uint32_t ignored = 0;
            return ReadVariableLength(ignored);
        }

        void Note(int program)
        {
            if (std::find(m_programs->begin(), m_programs->end(), program) == m_programs->end())
                m_programs->push_back(program);
        }

        std::span<const uint8_t> m_data;
        std::vector<int>* m_programs;
        size_t m_at = 0;
    };

} // namespace

std::optional<std::string> CheckMidiFile(std::span<const uint8_t> bytes, std::vector<int>* programs)
{
    // Only the first 8 bytes are proved here. The two checks of headerLength then make the file at
    // least 14 bytes long, which the fields at offsets 8 to 13 need.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "MThd", 4) != 0)
        return "it does not begin with a MIDI header";
    const uint32_t headerLength = BigEndian(bytes.data() + 4, 4);
    if (headerLength < 6)
        return "its header is too short";
    if (headerLength > bytes.size() - 8)
        return "the file ends inside its header";
    const uint32_t format = BigEndian(bytes.data() + 8, 2);
    const uint32_t tracks = BigEndian(bytes.data() + 10, 2);
    const uint32_t division = BigEndian(bytes.data() + 12, 2);
    if (format > 1)
        return "its format " + std::to_string(format) + " is not played (only 0 and 1 are)";
    if (tracks == 0)
        return "it has no tracks";
    if (format == 0 && tracks != 1)
        return "a format 0 file must have exactly one track";
    if (division == 0 || (division & 0x8000))
        return "its time division is not in ticks per quarter note";

    size_t at = 8 + headerLength;
    uint32_t found = 0;
    while (found < tracks) {
        if (bytes.size() - at < 8)
            return "it ends after " + std::to_string(found) + " of its " + std::to_string(tracks)
                + " tracks";
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length = BigEndian(chunk + 4, 4);
        if (length > bytes.size() - at - 8)
            return "the track length runs past the end of the file";
        const std::span<const uint8_t> data = bytes.subspan(at + 8, length);
        if (std::memcmp(chunk, "MTrk", 4) == 0) {
            if (auto fault = TrackReader(data, programs).Check())
                return *fault;
            ++found;
        }
        // Moves on by at least 8 bytes, even past an empty chunk, so the loop ends. A chunk of
        // another kind is stepped over without counting in found.
        at += 8 + size_t(length);
    }
    return std::nullopt;
}

} // namespace sumstack::music
