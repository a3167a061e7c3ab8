#pragma once

#include "engine/core/consoledevice.h"
#include "play/audio/tonequeue.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace sumstack::audio {

class ToneScheduler;

// The speaker on SDL's audio subsystem (no video). Program and Silence are called on the
// game thread; they stamp each change with the steady clock and hand it to the audio
// callback through a lock-free queue, which renders it at the matching sample a fixed
// latency later (see ToneScheduler). Output is 48 kHz mono float in buffers of 256 samples
// (5.3 ms); the changes sound 1.5 buffers (8 ms) after they are made, plus what the device
// itself buffers, about 13 to 20 ms in all.
//
// SDL_AUDIODRIVER chooses the driver as SDL reads it ("dummy" plays nothing and paces itself;
// "disk" writes the float samples to the file SDL_DISKAUDIOFILE). When the audio subsystem
// cannot start or no device can be opened, the speaker stays closed and does nothing: the game
// runs silently and otherwise normally.
class SdlSpeaker final : public engine::Speaker {
public:
    static constexpr int RequestedRate = 48000;
    static constexpr int RequestedSamples = 256;

    SdlSpeaker();
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    // divisor 0 counts as 65536, as the timer does.
    void Program(uint16_t divisor) override;
    void Silence() override;

    // Whether a device plays the tones.
    bool IsOpen() const { return m_device != 0; }
    // The device's rate and buffer size and the latency in samples; 0 when closed.
    int SampleRate() const { return m_sampleRate; }
    int BufferSamples() const { return m_bufferSamples; }
    int64_t LatencySamples() const;
    // Samples the device has taken so far.
    int64_t RenderedSamples() const { return m_rendered.load(std::memory_order_relaxed); }

private:
    static void Fill(void* self, uint8_t* stream, int length);
    void Open();
    void Send(uint32_t divisor);

    ToneQueue m_queue;
    std::unique_ptr<ToneScheduler> m_scheduler;
    std::atomic<int64_t> m_rendered { 0 };
    ToneSender m_sender { m_queue };
    bool m_subsystemStarted = false;
    uint32_t m_device = 0;
    int m_sampleRate = 0;
    int m_bufferSamples = 0;
};

} // namespace sumstack::audio
