#include "play/audio/sdlspeaker.h"

#include "play/audio/tonescheduler.h"

#include <SDL.h>

#include <chrono>
#include <span>

namespace sumstack::audio {

namespace {

    int64_t SteadyNow()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

} // namespace

SdlSpeaker::SdlSpeaker() { Open(); }

SdlSpeaker::~SdlSpeaker()
{
    if (m_device)
        SDL_CloseAudioDevice(m_device); // stops and joins the audio thread
    if (m_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::Open()
{
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the program no longer
    // ends on SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    m_subsystemStarted = true;

    SDL_AudioSpec wanted {};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = RequestedSamples;
    wanted.callback = &SdlSpeaker::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    // SDL converts format and channels itself; rate and buffer size may follow the device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0)
        return;
    m_sampleRate = obtained.freq;
    m_bufferSamples = obtained.samples;
    // One buffer for the wait until the next callback, half a buffer for its jitter.
    m_scheduler = std::make_unique<ToneScheduler>(
        m_queue, m_sampleRate, m_bufferSamples + m_bufferSamples / 2);
    m_device = device;
    SDL_PauseAudioDevice(m_device, 0);
}

int64_t SdlSpeaker::LatencySamples() const { return m_scheduler ? m_scheduler->Latency() : 0; }

void SdlSpeaker::Fill(void* self, uint8_t* stream, int length)
{
    auto* speaker = static_cast<SdlSpeaker*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), length / sizeof(float));
    speaker->m_scheduler->Render(out, SteadyNow());
    speaker->m_rendered.fetch_add(static_cast<int64_t>(out.size()), std::memory_order_relaxed);
}

void SdlSpeaker::Program(uint16_t divisor) { Send(divisor == 0 ? 65536u : divisor); }

void SdlSpeaker::Silence() { Send(0); }

void SdlSpeaker::Send(uint32_t divisor)
{
    if (m_device)
        m_sender.Send({ SteadyNow(), divisor });
}

} // namespace sumstack::audio
