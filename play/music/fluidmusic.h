#pragma once

#include "engine/core/music.h"
#include "play/audio/streamsource.h"
#include "play/music/musicroute.h"
#include "play/music/pcmwriter.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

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

// The background music: FluidSynth's synthesizer and MIDI file player. While it plays it
// sounds on a stream of its own, through the first of the route's ways out that opens: the
// program's own writer on an ALSA device (two seconds' buffer, a wake-up a second), or one
// of FluidSynth's audio drivers (large periods: few wake-ups). The stream is made at Play and
// closed just after Stop (a Play straight after Stop keeps it), so no thread of the music
// runs while it is silent. Stop drops what the writer's device still holds at once; a driver
// of FluidSynth drops it when it is deleted. When no driver opens, the music is
// rendered inside the speaker's audio callback and mixed with the tones instead. The music stays
// below the tones: a soft limit at MusicCeiling, so a tone at full level over the loudest music
// stays below full scale wherever the two streams are summed (the speaker, a sound server, ALSA's
// mixer). FluidSynth's "file" driver renders the synthesizer itself, without the limit (tests
// record it).
//
// Without an output (nullptr, or a speaker with no device) and with no driver in the route,
// everything works the same and nothing is heard; tests render the music themselves
// through MixInto.
class FluidMusic final : public engine::Music, public audio::StreamSource {
public:
    static constexpr int SampleRate = 48000;
    static constexpr float MusicCeiling = 0.78f;

    // How the synthesizer renders: what a note costs.
    struct Synthesis {
        bool reverb = false;
        int polyphony = 64; // voices at most (FluidSynth's own default: 256)
        int interpolation = 1; // FluidSynth's interpolation method: 0 none, 1 linear, 4, 7
    };

    explicit FluidMusic(audio::SdlSpeaker* output, std::string file = MusicFileName,
        std::string soundFont = DefaultSoundFont, MusicRoute route = {});
    ~FluidMusic() override;
    FluidMusic(const FluidMusic&) = delete;
    FluidMusic& operator=(const FluidMusic&) = delete;

    // Reads and checks the file, checks that the SoundFont is there and is one, and joins
    // the speaker's stream. The synthesizer and the SoundFont's instruments are made later,
    // by Prepare, or by the first Play.
    std::optional<MusicError> Open();
    // Makes the synthesizer, loads the instruments the piece uses and sets the player up,
    // once, so that the next Play starts at once. A SoundFont that turns out damaged now
    // leaves the music silent. Does nothing before a good Open.
    void Prepare() override;
    bool Prepared() const;
    // Before Prepare: renders with other settings (the benchmark compares them).
    void SetSynthesis(const Synthesis& synthesis) { m_synthesis = synthesis; }
    void Play() override;
    void Stop() override;
    void Rewind() override;

    bool Playing() const;
    // The driver that carries the music now ("file", "alsa", ...), SpeakerStream while it
    // is mixed into the speaker's stream, empty while it does not play.
    std::string Stream() const;
    // Whether the music's own stream is open: while it plays, and a moment after Stop.
    bool StreamOpen() const;
    // Where the piece is, in MIDI ticks (for tests).
    int Position() const;

    // audio::StreamSource
    bool MixInto(std::span<float> out) override;
    // What FluidSynth's drivers call for each period of the music's own stream (self is the
    // music): the music as MixInto renders it in every one of the nout channels, or silence
    // while it does not play; the nfx effect channels silent.
    static int FillStream(void* self, int length, int nfx, float* fx[], int nout, float* out[]);

private:
    void Release();
    bool AtEnd() const;
    void Render(float* out, size_t count, bool add);
    bool OpenDriver();
    bool OpenWriter(const std::string& name);
    // What the music's own stream gets (the writer's device, or a FluidSynth driver's first
    // channel): the music, or silence while it does not play.
    void RenderStream(std::span<float> mono);
    void CloseWhenStill();
    void JoinCloser();
    void Flush();

    audio::SdlSpeaker* m_output;
    std::string m_file;
    std::string m_soundFont;
    std::vector<uint8_t> m_bytes;
    std::vector<int> m_programs;
    bool m_opened = false;
    bool m_synthFailed = false;
    Synthesis m_synthesis;
    MusicRoute m_route;
    bool m_driversFailed = false; // none opened once: the speaker's stream for the rest of the run

    mutable std::mutex m_mutex; // the synth and player, against the audio thread
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_player_t* m_player = nullptr;
    fluid_audio_driver_t* m_driver = nullptr; // made at Play, deleted by the closer
    std::unique_ptr<PcmWriter> m_writer; // the same, where the writer carries the music
    std::string m_driverName;
    std::string m_stream;
    bool m_closeWanted = false;
    bool m_closing = false;
    std::condition_variable m_closeSignal;
    std::thread m_closer; // made at Stop, joined at the next Play and at the end
    bool m_playing = false;
    std::vector<float> m_left, m_right;
};

// The program's music: "Sumstack.mid" in the current folder with the TimGM6mb SoundFont,
// on the route the environment chooses (see RouteFromEnvironment), else mixed into
// speaker (nullptr: silent). Not opened yet; Open it when the play window
// is made and show its error in the stop box.
std::unique_ptr<FluidMusic> MakeBackgroundMusic(audio::SdlSpeaker* speaker);

} // namespace sumstack::music
