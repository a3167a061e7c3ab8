#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sumstack::music {

// Checks that bytes are a standard MIDI file the player can play: an "MThd" header of at
// least 6 bytes with format 0 or 1 (format 0 with exactly one track), at least one track
// and a division in ticks per quarter note, then that many "MTrk" chunks (other chunks are
// skipped), each lying wholly inside the file and holding a well-formed event stream (delta
// times of at most four bytes, data bytes below 128, running status only after a channel
// message, meta and system exclusive lengths inside the chunk) that ends with the
// end-of-track event at the chunk's end. Returns nullopt for a good file, otherwise the
// cause in a few words ("the track length runs past the end of the file"). Reads every byte
// at most once: time and memory stay linear in the file's size, whatever the header claims.
// Each program change of a good file goes into programs, when given, as channel * 128 +
// program, without repeats.
std::optional<std::string> CheckMidiFile(
    std::span<const uint8_t> bytes, std::vector<int>* programs = nullptr);

} // namespace sumstack::music
