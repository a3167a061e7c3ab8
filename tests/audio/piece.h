#pragma once

#include <string>

namespace sumstack::audio::testing {

// The run folder's background music, as the program plays it.
inline const std::string Piece = SUMSTACK_RUN_DIR "/Sumstack.mid";
// It opens with one beat of silence at 110 beats a minute.
inline constexpr double FirstNoteSeconds = 60.0 / 110.0;
// Samples a second of the music's own stream (FluidSynth's file driver records at this rate).
inline constexpr double StreamRate = 48000;

} // namespace sumstack::audio::testing
