#include "play/music/fluidmusic.h"

#include "play/audio/sdlspeaker.h"
#include "play/music/midicheck.h"
#include "play/music/musicfile.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sumstack::music {

namespace {

    // The synth's own gain: the piece sits well below the tones.
    constexpr double SynthGain = 0.5;
    // Below the knee the music passes unchanged; above it it bends smoothly towards the
    // ceiling and never reaches it.
    constexpr float Knee = 0.6f;
    // Rendered and dropped after Stop, so the reverb's tail does not sound at the next Play.
    constexpr int FlushSamples = FluidMusic::SampleRate / 2;
    constexpr size_t Block = 1024;

    float Limit(float x)
    {
        const float size = std::fabs(x);
        if (size <= Knee)
            return x;
        const float room = FluidMusic::MusicCeiling - Knee;
        return std::copysign(Knee + room * std::tanh((size - Knee) / room), x);
    }

    void Quiet(int, const char*, void*) { }

    MusicError Failure(const std::string& what, const std::string& file)
    {
        return MusicError { what, file };
    }

    // A SoundFont is a RIFF file of form "sfbk"; the samples are read only when the music
    // is first switched on.
    bool SoundFontHeader(std::istream& in)
    {
        char head[12] {};
        in.read(head, sizeof head);
        return in.gcount() == sizeof head && std::memcmp(head, "RIFF", 4) == 0
            && std::memcmp(head + 8, "sfbk", 4) == 0;
    }

} // namespace

FluidMusic::FluidMusic(audio::SdlSpeaker* output, std::string file, std::string soundFont)
    : m_output(output)
    , m_file(std::move(file))
    , m_soundFont(std::move(soundFont))
    , m_left(Block)
    , m_right(Block)
{
}

FluidMusic::~FluidMusic()
{
    if (m_output)
        m_output->SetSource(nullptr);
    Release();
}

void FluidMusic::Release()
{
    if (m_player)
        delete_fluid_player(m_player);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
    m_player = nullptr;
    m_synth = nullptr;
    m_settings = nullptr;
}

std::optional<MusicError> FluidMusic::Open()
{
    if (const auto fault = ReadMusicFile(m_file, m_bytes))
        return Failure(
            "The music file \"" + m_file + "\" cannot be opened: " + *fault + ".", m_file);
    m_programs.clear();
    if (const auto fault = CheckMidiFile(m_bytes, &m_programs))
        return Failure(
            "The music file \"" + m_file + "\" is not a standard MIDI file: " + *fault + ".",
            m_file);
    std::ifstream font(m_soundFont, std::ios::binary);
    if (!font)
        return Failure(
            "The SoundFont \"" + m_soundFont + "\" cannot be opened: " + std::strerror(errno) + ".",
            m_soundFont);
    if (!SoundFontHeader(font))
        return Failure(
            "The SoundFont \"" + m_soundFont + "\" cannot be loaded: it is damaged.", m_soundFont);
    m_opened = true;
    if (m_output)
        m_output->SetSource(this);
    return std::nullopt;
}

void FluidMusic::Prepare()
{
    std::lock_guard lock(m_mutex);
    if (!m_opened || m_synth || m_synthFailed)
        return;
    // FluidSynth would otherwise print its warnings on the terminal.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, &Quiet, nullptr);
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", SynthGain);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    fluid_settings_setint(m_settings, "synth.reverb.active", m_synthesis.reverb ? 1 : 0);
    fluid_settings_setint(m_settings, "synth.polyphony", m_synthesis.polyphony);
    fluid_settings_setint(m_settings, "synth.cpu-cores", 1);
    fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    // Only the instruments the piece uses are read: a quicker start and less memory.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth || fluid_synth_sfload(m_synth, m_soundFont.c_str(), 1) == FLUID_FAILED) {
        m_synthFailed = true; // the piece stays silent; the game goes on
        Release();
        return;
    }
    fluid_synth_set_interp_method(m_synth, -1, m_synthesis.interpolation);
    for (const int program : m_programs)
        fluid_synth_program_change(m_synth, program / 128, program % 128);
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add_mem(m_player, m_bytes.data(), m_bytes.size()) != FLUID_OK) {
        m_synthFailed = true;
        Release();
        return;
    }
    m_playing = false;
}

bool FluidMusic::Prepared() const
{
    std::lock_guard lock(m_mutex);
    return m_player != nullptr;
}

bool FluidMusic::AtEnd() const
{
    const int total = fluid_player_get_total_ticks(m_player);
    return total > 0 && fluid_player_get_current_tick(m_player) >= total;
}

void FluidMusic::Play()
{
    Prepare(); // when the music was not switched on beforehand
    {
        std::lock_guard lock(m_mutex);
        if (!m_player || m_playing)
            return;
        if (AtEnd())
            fluid_player_seek(m_player, 0);
        fluid_player_play(m_player);
        m_playing = true;
    }
    if (m_output)
        m_output->Wake();
}

void FluidMusic::Stop()
{
    std::lock_guard lock(m_mutex);
    if (!m_player || !m_playing)
        return;
    m_playing = false;
    fluid_player_stop(m_player);
    fluid_synth_all_sounds_off(m_synth, -1);
    for (int done = 0; done < FlushSamples; done += int(Block))
        fluid_synth_write_float(m_synth, int(Block), m_left.data(), 0, 1, m_right.data(), 0, 1);
}

void FluidMusic::Rewind()
{
    std::lock_guard lock(m_mutex);
    if (!m_player)
        return;
    // The start sets every channel up again.
    fluid_player_seek(m_player, 0);
}

bool FluidMusic::Playing() const
{
    std::lock_guard lock(m_mutex);
    return m_playing;
}

int FluidMusic::Position() const
{
    std::lock_guard lock(m_mutex);
    return m_player ? fluid_player_get_current_tick(m_player) : 0;
}

bool FluidMusic::MixInto(std::span<float> out)
{
    std::lock_guard lock(m_mutex);
    if (!m_playing)
        return false;
    for (size_t at = 0; at < out.size(); at += Block) {
        const size_t n = std::min(Block, out.size() - at);
        fluid_synth_write_float(m_synth, int(n), m_left.data(), 0, 1, m_right.data(), 0, 1);
        for (size_t i = 0; i < n; ++i)
            out[at + i] += Limit(0.5f * (m_left[i] + m_right[i]));
    }
    return true;
}

std::unique_ptr<FluidMusic> MakeBackgroundMusic(audio::SdlSpeaker* speaker)
{
    return std::make_unique<FluidMusic>(speaker);
}

} // namespace sumstack::music
