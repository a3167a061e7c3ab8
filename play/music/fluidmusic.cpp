#include "play/music/fluidmusic.h"

#include "play/audio/quietalsa.h"
#include "play/audio/sdlspeaker.h"
#include "play/music/midicheck.h"
#include "play/music/musicfile.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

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
    // How long a stopped stream stays open, for a Play that follows at once.
    constexpr std::chrono::milliseconds CloseGrace { 10 };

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

FluidMusic::FluidMusic(
    audio::SdlSpeaker* output, std::string file, std::string soundFont, MusicRoute route)
    : m_output(output)
    , m_file(std::move(file))
    , m_soundFont(std::move(soundFont))
    , m_route(std::move(route))
    , m_driversFailed(m_route.drivers.empty())
    , m_left(Block)
    , m_right(Block)
{
}

FluidMusic::~FluidMusic()
{
    Stop();
    JoinCloser();
    m_writer.reset(); // its thread renders with the synthesizer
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
    if (m_output && m_driversFailed)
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
        m_closeWanted = false; // a Play just after Stop keeps the stream that is still open
    }
    m_closeSignal.notify_all();
    JoinCloser();
    {
        std::lock_guard lock(m_mutex);
        if (!m_player || m_playing)
            return;
        if (AtEnd())
            fluid_player_seek(m_player, 0);
        fluid_player_play(m_player);
        m_playing = true;
        if (m_writer)
            m_writer->Resume();
        if (m_driver || m_writer) {
            m_stream = m_driverName;
            return;
        }
    }
    // The driver's thread takes the mutex at every period, so it is made outside it.
    if (!m_driversFailed && OpenDriver())
        return;
    if (!m_driversFailed && m_output)
        m_output->SetSource(this);
    m_driversFailed = true;
    {
        std::lock_guard lock(m_mutex);
        m_stream = SpeakerStream;
    }
    if (m_output)
        m_output->Wake();
}

bool FluidMusic::OpenDriver()
{
    // A driver that fails tells it on the terminal: FluidSynth's log is quiet since Prepare,
    // ALSA's own messages are quieted here.
    audio::SilenceAlsaMessages();
    fluid_settings_setint(m_settings, "audio.period-size", m_route.periodSize);
    fluid_settings_setint(m_settings, "audio.periods", m_route.periods);
    for (const std::string& name : m_route.drivers) {
        if (name.rfind(WriterPrefix, 0) == 0) {
            if (OpenWriter(name))
                return true;
            continue;
        }
        // "alsa:device" is ALSA's driver on that device ("alsa" alone: the default one).
        const bool alsa = name.rfind("alsa", 0) == 0;
        const size_t colon = name.find(':');
        fluid_settings_setstr(m_settings, "audio.driver", name.substr(0, colon).c_str());
        fluid_settings_setstr(m_settings, "audio.alsa.device",
            colon == std::string::npos ? "default" : name.substr(colon + 1).c_str());
        fluid_audio_driver_t* driver = nullptr;
        if (name == "file") {
            // The file driver renders the synthesizer itself and cannot call back.
            fluid_settings_setstr(m_settings, "audio.file.name", m_route.file.c_str());
            fluid_settings_setstr(m_settings, "audio.file.type", "raw");
            fluid_settings_setstr(m_settings, "audio.file.format", "float");
            driver = new_fluid_audio_driver(m_settings, m_synth);
        } else {
            // A sound server converts for itself; ALSA's devices take 16 bits everywhere.
            fluid_settings_setstr(m_settings, "audio.sample-format", alsa ? "16bits" : "float");
            driver = new_fluid_audio_driver2(m_settings, &FluidMusic::FillStream, this);
        }
        if (driver) {
            std::lock_guard lock(m_mutex);
            m_driver = driver;
            m_driverName = m_stream = name;
            return true;
        }
    }
    return false;
}

bool FluidMusic::OpenWriter(const std::string& name)
{
    std::unique_ptr<PcmOutput> output
        = m_route.openPcm(name.substr(std::strlen(WriterPrefix)), SampleRate);
    if (!output)
        return false;
    // Its thread starts at once and takes the mutex for every piece it renders.
    auto writer = std::make_unique<PcmWriter>(
        std::move(output), SampleRate, [this](std::span<float> mono) { RenderStream(mono); });
    std::lock_guard lock(m_mutex);
    m_writer = std::move(writer);
    m_driverName = m_stream = name;
    return true;
}

void FluidMusic::RenderStream(std::span<float> mono)
{
    std::lock_guard lock(m_mutex);
    if (m_playing)
        Render(mono.data(), mono.size(), false);
    else
        std::fill(mono.begin(), mono.end(), 0.0f);
}

int FluidMusic::FillStream(void* self, int length, int nfx, float* fx[], int nout, float* out[])
{
    auto& music = *static_cast<FluidMusic*>(self);
    for (int i = 0; i < nfx; ++i)
        std::fill_n(fx[i], length, 0.0f);
    if (nout < 1)
        return FLUID_FAILED;
    music.RenderStream(std::span(out[0], size_t(length)));
    for (int i = 1; i < nout; ++i)
        std::copy_n(out[0], length, out[i]);
    return FLUID_OK;
}

void FluidMusic::Stop()
{
    std::lock_guard lock(m_mutex);
    if (!m_player || !m_playing)
        return;
    m_playing = false;
    fluid_player_stop(m_player);
    fluid_synth_all_sounds_off(m_synth, -1);
    m_stream.clear();
    if (!m_driver && !m_writer) {
        Flush();
        return;
    }
    if (m_writer) {
        m_writer->Pause(); // what its device holds is dropped at once
        // The writer renders nothing until the next Play, which would begin with the notes
        // dying away since Stop.
        Flush();
    }
    // The stream goes on with silence (a driver of FluidSynth's) or waits (the writer), and
    // closes a moment later on a thread of its own, so Stop returns at once and a Play
    // straight after it (the piece's restart) keeps it.
    m_closeWanted = true;
    if (!m_closer.joinable())
        m_closer = std::thread(&FluidMusic::CloseWhenStill, this);
}

void FluidMusic::CloseWhenStill()
{
    std::unique_lock lock(m_mutex);
    m_closeSignal.wait_for(lock, CloseGrace, [this] { return !m_closeWanted; });
    if (!m_closeWanted)
        return;
    m_closeWanted = false;
    fluid_audio_driver_t* driver = std::exchange(m_driver, nullptr);
    std::unique_ptr<PcmWriter> writer = std::move(m_writer);
    m_closing = true;
    lock.unlock();
    // Waits for the stream's thread to finish its period, then closes the device, which drops
    // what it still holds.
    if (driver)
        delete_fluid_audio_driver(driver);
    writer.reset();
    lock.lock();
    Flush();
    m_closing = false;
}

void FluidMusic::JoinCloser()
{
    if (m_closer.joinable())
        m_closer.join();
}

bool FluidMusic::StreamOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_driver != nullptr || m_writer != nullptr || m_closing;
}

// Renders and drops what the synthesizer still holds (a reverb's tail), so the next Play
// does not begin with it.
void FluidMusic::Flush()
{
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

std::string FluidMusic::Stream() const
{
    std::lock_guard lock(m_mutex);
    return m_stream;
}

int FluidMusic::Position() const
{
    std::lock_guard lock(m_mutex);
    return m_player ? fluid_player_get_current_tick(m_player) : 0;
}

// Mono, limited: added to out, or written over it.
void FluidMusic::Render(float* out, size_t count, bool add)
{
    for (size_t at = 0; at < count; at += Block) {
        const size_t n = std::min(Block, count - at);
        fluid_synth_write_float(m_synth, int(n), m_left.data(), 0, 1, m_right.data(), 0, 1);
        for (size_t i = 0; i < n; ++i) {
            const float sample = Limit(0.5f * (m_left[i] + m_right[i]));
            out[at + i] = add ? out[at + i] + sample : sample;
        }
    }
}

bool FluidMusic::MixInto(std::span<float> out)
{
    std::lock_guard lock(m_mutex);
    // While a stream of its own carries the music, the speaker's stream gets none of it.
    if (!m_playing || m_driver || m_writer)
        return false;
    Render(out.data(), out.size(), true);
    return true;
}

std::unique_ptr<FluidMusic> MakeBackgroundMusic(audio::SdlSpeaker* speaker)
{
    return std::make_unique<FluidMusic>(
        speaker, MusicFileName, DefaultSoundFont, RouteFromEnvironment());
}

} // namespace sumstack::music
