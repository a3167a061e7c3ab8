#pragma once

#include "engine/core/consoledevice.h"
#include "play/audio/tonequeue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sumstack::audio {

class StreamSource;
class ToneScheduler;

// The speaker on SDL's audio subsystem (no video), and the one audio stream of the program:
// the tones, with the music (a StreamSource) mixed in. Program and Silence are called on the
// game thread; they stamp each change with the steady clock (ProgramAt and SilenceAt with a
// console tick, see steadyclock.h) and hand it to the audio callback through a lock-free
// queue, which renders it at the matching sample a fixed latency later (see ToneScheduler).
// Output is 48 kHz mono float in buffers of 256 samples (5.3 ms); the changes sound 1.5
// buffers (8 ms) after they are made, plus what the device itself buffers.
//
// At rest the stream stops: once nothing has sounded for restAfter (no tone, no pending
// change, the source quiet), the device is closed and SDL's audio subsystem stopped, so the
// process makes no periodic wake-ups (a driver may keep a thread while the subsystem runs).
// (Pausing is not enough: a paused SDL 2 device keeps its thread running, writing silence, about
// 190 times a second.) The next change or Wake opens it again on the calling thread; the change
// that woke it is kept in the queue meanwhile and is rendered whole, a little later than usual if
// opening took longer than the latency. The stream stops and starts on silence, so neither clicks.
// A small thread of the speaker's own closes the device (a callback cannot close its own device);
// it sleeps until the callback asks.
//
// Nothing of SDL is started when the speaker is made: the audio subsystem starts and the
// device opens with the first tone, Wake or IsOpen (on the game thread), so a program
// that has not sounded yet pays nothing for its audio.
//
// SDL_AUDIODRIVER chooses the driver as SDL reads it ("dummy" plays nothing and paces itself;
// "disk" writes the float samples to the file SDL_DISKAUDIOFILE, anew at every opening). When
// the audio subsystem cannot start or no device can be opened at the start, the speaker
// stays closed and does nothing: the game runs silently and otherwise normally.
class SdlSpeaker final : public engine::Speaker {
public:
    static constexpr int RequestedRate = 48000;
    static constexpr int RequestedSamples = 256;
    static constexpr std::chrono::milliseconds DefaultRestAfter { 1000 };

    explicit SdlSpeaker(std::chrono::milliseconds restAfter = DefaultRestAfter);
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    // divisor 0 counts as 65536, as the timer does.
    void Program(uint16_t divisor) override;
    void Silence() override;
    void ProgramAt(uint16_t divisor, uint32_t tick) override;
    void SilenceAt(uint32_t tick) override;

    // The voice mixed in beside the tones; nullptr for none. Once this returns the callback
    // no longer uses the previous source, which may then go away.
    void SetSource(StreamSource* source);
    // Starts the stream again if it rests (call before a source begins to sound).
    void Wake();

    // Starts the audio if it has not started yet; returns whether a device plays the tones.
    bool Start();
    // Whether a device plays the tones (open, or resting and ready to open again); starts
    // the audio first.
    bool IsOpen() { return Start(); }
    // Whether the audio has been started (by a change, Wake, Start or IsOpen).
    bool Started() const { return m_started; }
    // Whether the stream rests: the device closed after a silence.
    bool Resting() const { return m_available && m_device.load() == 0; }
    // How many times the device was opened, the first time included.
    int Openings() const { return m_openings.load(); }
    // The device's rate and buffer size and the latency in samples; 0 when closed.
    int SampleRate() const { return m_sampleRate; }
    int BufferSamples() const { return m_bufferSamples; }
    int64_t LatencySamples() const;
    // How many changes reached the callback after their sample had been rendered (the game
    // thread or the machine was late), so sounded later than stamped.
    int LateChanges() const;
    // The oldest tone onset not taken yet (see ToneScheduler::Onsets); call on one thread.
    std::optional<ToneOnset> TakeOnset();
    // Samples the device has taken so far.
    int64_t RenderedSamples() const { return m_rendered.load(std::memory_order_relaxed); }

private:
    static void Fill(void* self, uint8_t* stream, int length);
    void Render(float* out, size_t count);
    bool OpenDevice();
    void EnsureOpen();
    void Send(const TimedChange& change);
    void RestWhenAsked();
    void Rest();
    void StopSubsystem();

    ToneQueue m_queue;
    std::unique_ptr<ToneScheduler> m_scheduler;
    std::atomic<int64_t> m_rendered { 0 };
    ToneSender m_sender { m_queue };
    std::atomic<StreamSource*> m_source { nullptr };
    std::chrono::milliseconds m_restAfter;
    bool m_started = false;
    bool m_subsystemStarted = false; // under m_deviceMutex once the rester runs
    bool m_available = false;
    int m_sampleRate = 0;
    int m_bufferSamples = 0;

    // The device and its opening and closing; the callback never takes the mutex.
    std::mutex m_deviceMutex;
    std::atomic<uint32_t> m_device { 0 };
    std::atomic<int> m_openings { 0 };
    bool m_closing = false; // read by the callback under SDL's device lock

    // Silence so far, in samples; the callback counts it, every wake-up resets it.
    int64_t m_restAfterSamples = 0;
    std::atomic<int64_t> m_quietSamples { 0 };
    std::atomic<bool> m_restAsked { false };

    std::mutex m_restMutex;
    std::condition_variable m_restSignal;
    bool m_restWanted = false;
    bool m_shutdown = false;
    std::thread m_rester;
};

} // namespace sumstack::audio
