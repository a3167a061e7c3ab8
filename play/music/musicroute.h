#pragma once

#include "play/music/pcmoutput.h"

#include <string>
#include <vector>

namespace sumstack::music {

// Where the music sounds. On a stream of its own, through the program's own writer on an
// ALSA device or one of FluidSynth's audio drivers, tried in order when the music starts to
// play: the first that opens carries it until Stop. When none opens (or none is named), the
// music is mixed into the speaker's stream with the tones, as the speaker's source.
struct MusicRoute {
    // "pcm:device": the program's writer (PcmWriter) on that ALSA device; any other name is
    // FluidSynth's driver of that name ("alsa:device": its ALSA driver on that device);
    // empty: the speaker's stream.
    std::vector<std::string> drivers;
    std::string file; // where the "file" driver writes: raw 32-bit float, stereo, anew at each Play
    int periodSize = 4096; // samples per wake-up of the music's own stream (85 ms at 48 kHz)
    int periods = 2; // periods the device holds
    // How the writer opens "pcm:" devices (tests give a device of their own).
    PcmOpener openPcm = OpenAlsaOutput;
};

// The prefix of the route's names for the program's own writer on an ALSA device.
inline constexpr const char* WriterPrefix = "pcm:";

// The name of the route's stream for the speaker's one.
inline constexpr const char* SpeakerStream = "speaker";

// The variable that chooses the route, read as SDL reads SDL_AUDIODRIVER:
//   unset or empty   the sound server through ALSA's plugin for it, written by the program
//                    ("pcm:pulse": two seconds' buffer filled once a second, where FluidSynth's
//                    own drivers wake at every period and its "pulseaudio" driver several
//                    times a period), then "pulseaudio", then ALSA's default device
//                    ("pcm:default"), then the speaker's stream;
//   "speaker"        the speaker's stream only;
//   "file"           FluidSynth's file driver, which paces itself like a device, writing to
//                    the file SUMSTACK_MUSIC_FILE ("sumstack-music.raw" when unset);
//   any other name   that one only ("pcm:device" for the program's writer on an ALSA
//                    device, "alsa:device" for FluidSynth's ALSA driver on it), then the
//                    speaker's stream.
inline constexpr const char* RouteVariable = "SUMSTACK_MUSIC_DRIVER";
inline constexpr const char* RouteFileVariable = "SUMSTACK_MUSIC_FILE";

MusicRoute RouteFromEnvironment();

} // namespace sumstack::music
