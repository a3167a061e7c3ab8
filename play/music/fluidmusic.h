#pragma once

#include "engine/core/music.h"
#include "play/audio/streamsource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace sumstack::audio {
class SdlSpeaker;
}

namespace sumstack::music {

// Why the music could not be opened: one line naming the file and the cause, for the stop
// box, and the file it is about (the piece or the SoundFont) as it was named.
struct MusicError {
    std::string message;
    std::string path;
};

inline constexpr const char* MusicFileName = "Sumstack.mid";
inline constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The background music: FluidSynth's synthesizer and MIDI file player, rendered inside the
// speaker's audio callback and mixed with the tones (one device, one clock; FluidSynth runs
// no audio driver and no thread of its own). The music is mixed below the tones with a
// soft limit at MusicCeiling, so a tone at full level over the loudest music stays below
// full scale.
//
// Without an output (nullptr, or a speaker with no device) everything works the same and
// nothing is heard; tests render the music themselves through MixInto.
class FluidMusic final : public engine::Music, public audio::StreamSource {
public:
    static constexpr int SampleRate = 48000;
    static constexpr float MusicCeiling = 0.78f;

    explicit FluidMusic(audio::SdlSpeaker* output, std::string file = MusicFileName,
        std::string soundFont = DefaultSoundFont);
    ~FluidMusic() override;
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    // Reads and checks the file, loads the SoundFont and joins the speaker's stream.
    std::optional<MusicError> Open();
    void Play() override;
    void Stop() override;
    void Rewind() override;

    bool Playing() const;
    // Where the piece is, in MIDI ticks (for tests).
    int Position() const;

    // audio::StreamSource
    bool MixInto(std::span<float> out) override;

private:
    void Release();
    bool AtEnd() const;

    audio::SdlSpeaker* m_output;
    std::string m_file;
    std::string m_soundFont;
    std::vector<uint8_t> m_bytes;

    mutable std::mutex m_mutex; // the synth and player, against the audio thread
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_player_t* m_player = nullptr;
    bool m_playing = false;
    std::vector<float> m_left, m_right;
};

// The program's music: "Sumstack.mid" in the current folder with the TimGM6mb SoundFont,
// played through speaker (nullptr: silent). Not opened yet; Open it when the play window
// is made and show its error in the stop box.
std::unique_ptr<FluidMusic> MakeBackgroundMusic(audio::SdlSpeaker* speaker);

} // namespace sumstack::music
