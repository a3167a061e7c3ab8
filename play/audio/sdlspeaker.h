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
#include <span>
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
// At rest the stream parks, then stops. Once nothing has sounded for ParkAfterBuffers buffers
// (no tone, no pending change, the source quiet), so the device holds nothing but silence,
// the audio callback blocks on a condition variable until the next change, Wake or source
// swap: the audio thread makes no wake-ups, and the next tone needs no opening. The device
// sees a callback that is late; it runs dry (a real driver recovers from that underrun at the
// next buffer) and plays the tail out meanwhile. (Pausing is not enough: a paused SDL 2 device
// keeps its thread running, writing silence, about 190 times a second.) The change that wakes
// the callback is rendered at once, the sample clock anchored afresh, so it sounds the usual
// latency after its call. After restAfter parked, the device is closed and SDL's audio
// subsystem stopped too (a driver may keep a thread of its own while the subsystem runs); the
// next change or Wake opens it again on the calling thread, the change kept in the queue
// meanwhile and rendered whole, a little later than usual if opening took longer than the
// latency. The stream parks, stops and starts on silence, so none of these clicks.
// A small thread of the speaker's own closes the device (a callback cannot close its own
// device); it sleeps until the callback asks.
//
// SDL holds the device's lock while the callback runs, so whatever takes that lock (locking,
// pausing or closing the device, swapping the source, quitting the subsystem) first releases
// a parked callback and keeps it from parking again until the lock is given back.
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
    static constexpr int ParkAfterBuffers = 4;
    static constexpr std::chrono::milliseconds DefaultRestAfter { 5000 }; // parked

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
    // Whether the callback is parked: the device open, its thread asleep until a change.
    bool Parked() const { return m_parked.load(); }
    // How many times the device was opened, the first time included, and the callback parked.
    int Openings() const { return m_openings.load(); }
    int Parkings() const { return m_parkings.load(); }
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
    bool RenderSound(std::span<float> out);
    bool Park();
    bool OpenDevice();
    void EnsureOpen();
    void Send(const TimedChange& change);
    void HoldCallback();
    void AllowParking();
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

    // Silence so far, in samples; the callback counts it, every wake-up resets it.
    int64_t m_parkAfterSamples = 0;
    std::atomic<int64_t> m_quietSamples { 0 };

    // The parked callback and what releases it (under m_parkMutex; m_closing and m_parked are
    // read without it too). m_restDue: parked for restAfter, the rester asked to close.
    // m_closing: the device is about to close (set by the rester under m_deviceMutex, or the
    // destructor); the callback renders silence, leaves the queue for the next opening and
    // never parks.
    std::mutex m_parkMutex;
    std::condition_variable m_parkSignal;
    bool m_wakePending = false;
    int m_holds = 0;
    bool m_restDue = false;
    std::atomic<bool> m_closing { false };
    std::atomic<bool> m_parked { false };
    std::atomic<int> m_parkings { 0 };

    std::mutex m_restMutex;
    std::condition_variable m_restSignal;
    bool m_restWanted = false;
    bool m_shutdown = false;
    std::thread m_rester;
};

} // namespace sumstack::audio
