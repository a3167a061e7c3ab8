#include "play/audio/sdlspeaker.h"

#include "play/audio/quietalsa.h"
#include "play/audio/steadyclock.h"
#include "play/audio/streamsource.h"
#include "play/audio/tonescheduler.h"

#include <SDL.h>

#include <algorithm>
#include <span>

namespace sumstack::audio {

SdlSpeaker::SdlSpeaker(std::chrono::milliseconds restAfter)
    : m_restAfter(restAfter)
{
}

bool SdlSpeaker::Start()
{
    if (m_started)
        return m_available;
    m_started = true;
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the program no longer
    // ends on SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    m_subsystemStarted = true;
    if (!OpenDevice()) {
        StopSubsystem(); // nothing to play on: nothing of SDL's audio keeps running
        return false;
    }
    m_parkAfterSamples = int64_t { ParkAfterBuffers } * m_bufferSamples;
    m_available = true;
    m_rester = std::thread([this] { RestWhenAsked(); });
    return true;
}

SdlSpeaker::~SdlSpeaker()
{
    if (m_rester.joinable()) {
        {
            std::lock_guard lock(m_restMutex);
            m_shutdown = true;
        }
        m_restSignal.notify_one();
        m_rester.join();
    }
    if (const uint32_t device = m_device.exchange(0)) {
        {
            std::lock_guard lock(m_parkMutex);
            m_closing = true; // a parked callback returns and parks no more
        }
        m_parkSignal.notify_one();
        SDL_CloseAudioDevice(device); // stops and joins the audio thread
    }
    StopSubsystem();
}

bool SdlSpeaker::OpenDevice()
{
    SDL_AudioSpec wanted {};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = RequestedSamples;
    wanted.callback = &SdlSpeaker::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    // SDL converts format, channels and rate itself (the music is rendered at one fixed
    // rate); the buffer size may follow the device.
    const SDL_AudioDeviceID device
        = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0)
        return false;
    if (!m_scheduler) {
        m_sampleRate = obtained.freq;
        m_bufferSamples = obtained.samples;
        // One buffer for the wait until the next callback, half a buffer for its jitter.
        m_scheduler = std::make_unique<ToneScheduler>(
            m_queue, m_sampleRate, m_bufferSamples + m_bufferSamples / 2);
    } else {
        m_scheduler->Restart();
    }
    m_quietSamples.store(0);
    m_device.store(device);
    m_openings.fetch_add(1);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

int64_t SdlSpeaker::LatencySamples() const { return m_scheduler ? m_scheduler->Latency() : 0; }

std::optional<ToneOnset> SdlSpeaker::TakeOnset()
{
    if (!m_scheduler)
        return std::nullopt;
    ToneOnsetQueue& onsets = m_scheduler->Onsets();
    const ToneOnset* front = onsets.Front();
    if (!front)
        return std::nullopt;
    const ToneOnset onset = *front;
    onsets.Pop();
    return onset;
}

int SdlSpeaker::LateChanges() const { return m_scheduler ? m_scheduler->LateChanges() : 0; }

void SdlSpeaker::Fill(void* self, uint8_t* stream, int length)
{
    static_cast<SdlSpeaker*>(self)->Render(
        reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
}

void SdlSpeaker::Render(float* samples, size_t count)
{
    std::span<float> out(samples, count);
    if (m_closing) {
        // The device is about to close: leave the queue for the next opening.
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    const auto n = static_cast<int64_t>(out.size());
    bool sounding = RenderSound(out);
    if (!sounding && m_quietSamples.fetch_add(n) + n >= m_parkAfterSamples && Park()) {
        // Woken by a change: the device stood still meanwhile, so the clock starts anew and
        // the change sounds the latency after it was made.
        m_scheduler->Restart();
        sounding = RenderSound(out);
    }
    if (sounding)
        m_quietSamples.store(0);
    m_rendered.fetch_add(n, std::memory_order_relaxed);
}

bool SdlSpeaker::RenderSound(std::span<float> out)
{
    m_scheduler->Render(out, SteadyNow());
    bool sounding = !m_scheduler->Quiet();
    if (StreamSource* source = m_source.load())
        sounding = source->MixInto(out) || sounding;
    return sounding;
}

// Blocks the callback until a wake-up (true: render this buffer again), a hold or the close
// (false: the silence already rendered goes to the device). After restAfter with none of
// these, it asks the rester to close the device, and stays parked until the rester releases
// it to close, or a wake-up comes first.
bool SdlSpeaker::Park()
{
    std::unique_lock lock(m_parkMutex);
    if (m_wakePending) {
        // A change came since the buffer was rendered, or one already rendered left the mark.
        m_wakePending = false;
        return false;
    }
    if (m_holds > 0 || m_closing)
        return false;
    m_parked = true;
    m_parkings.fetch_add(1);
    const auto released = [this] { return m_wakePending || m_holds > 0 || m_closing; };
    if (!m_parkSignal.wait_for(lock, m_restAfter, released)) {
        m_restDue = true;
        {
            std::lock_guard rest(m_restMutex);
            m_restWanted = true;
        }
        m_restSignal.notify_one();
        m_parkSignal.wait(lock, released);
    }
    m_parked = false;
    m_restDue = false;
    if (!m_wakePending || m_closing)
        return false;
    m_wakePending = false;
    return true;
}

void SdlSpeaker::RestWhenAsked()
{
    std::unique_lock lock(m_restMutex);
    for (;;) {
        m_restSignal.wait(lock, [this] { return m_restWanted || m_shutdown; });
        if (m_shutdown)
            return;
        m_restWanted = false;
        lock.unlock();
        Rest();
        lock.lock();
    }
}

void SdlSpeaker::Rest()
{
    std::lock_guard lock(m_deviceMutex);
    const uint32_t device = m_device.load();
    if (device == 0)
        return;
    {
        // Only a callback still parked since it asked: a wake-up meanwhile released it. The
        // mark, set under m_deviceMutex, keeps it from parking again until the device closes.
        std::lock_guard park(m_parkMutex);
        if (!m_parked || !m_restDue)
            return;
        m_closing = true;
    }
    m_parkSignal.notify_one();
    SDL_CloseAudioDevice(device);
    m_device.store(0);
    m_closing = false;
    // The whole audio subsystem rests too: some drivers keep a thread of their own while it
    // runs (ALSA looks for new devices ten times a second).
    StopSubsystem();
}

void SdlSpeaker::StopSubsystem()
{
    if (m_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystemStarted = false;
}

void SdlSpeaker::EnsureOpen()
{
    std::lock_guard lock(m_deviceMutex);
    m_quietSamples.store(0);
    if (m_device.load() != 0) {
        bool parked = false;
        {
            std::lock_guard park(m_parkMutex);
            m_wakePending = true;
            parked = m_parked;
        }
        if (parked)
            m_parkSignal.notify_one();
        return;
    }
    if (!m_subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        m_subsystemStarted = true;
    }
    if (!OpenDevice())
        StopSubsystem();
}

void SdlSpeaker::Wake()
{
    if (Start())
        EnsureOpen();
}

// Releases a parked callback and keeps it from parking until AllowParking: SDL's device lock
// can then be taken, since the callback that holds it returns.
void SdlSpeaker::HoldCallback()
{
    {
        std::lock_guard park(m_parkMutex);
        ++m_holds;
    }
    m_parkSignal.notify_one();
}

void SdlSpeaker::AllowParking()
{
    std::lock_guard park(m_parkMutex);
    --m_holds;
}

void SdlSpeaker::SetSource(StreamSource* source)
{
    // Swapped while the callback cannot run, so the old source is out of use on return.
    std::lock_guard lock(m_deviceMutex);
    const uint32_t device = m_device.load();
    if (device) {
        HoldCallback();
        SDL_LockAudioDevice(device);
    }
    m_source.store(source);
    if (device) {
        SDL_UnlockAudioDevice(device);
        AllowParking();
    }
}

// Each change starts the audio first, then takes its time: the first tone of the run is
// not shortened by the moment the device took to open.
void SdlSpeaker::Program(uint16_t divisor)
{
    Start();
    Send({ SteadyNow(), divisor == 0 ? 65536u : divisor });
}

// Before the first tone the speaker is silent already: silence starts nothing.
void SdlSpeaker::Silence()
{
    if (m_started)
        Send({ SteadyNow(), 0 });
}

void SdlSpeaker::ProgramAt(uint16_t divisor, uint32_t tick)
{
    Start();
    Send({ SteadyTimeOfTick(tick, SteadyNow()), divisor == 0 ? 65536u : divisor });
}

void SdlSpeaker::SilenceAt(uint32_t tick)
{
    if (m_started)
        Send({ SteadyTimeOfTick(tick, SteadyNow()), 0 });
}

void SdlSpeaker::Send(const TimedChange& change)
{
    if (!m_available)
        return;
    m_sender.Send(change);
    EnsureOpen();
}

} // namespace sumstack::audio
