#pragma once

#include "play/audio/tonegenerator.h"
#include "play/audio/tonequeue.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace sumstack::audio {

// Samples in ns nanoseconds at rate samples per second, rounded down (ns may be negative).
int64_t SamplesIn(int64_t ns, int rate);

// The audio thread's side of the speaker: takes the game thread's timed changes from the
// queue, places each at a sample position and renders the wave with every change at its
// own sample, however large the buffer. So a 1 ms tone step lasts 1 ms in the output.
//
// Placing: a change stamped t sounds at sample anchorSample + latency + (t - anchorTime) in
// samples. While the speaker has been silent and unchanged for IdleHold, each Render moves
// the anchor to (its own time, its first sample), so the device's clock cannot drift away
// from the steady clock between effects; during an effect the anchor stays, and the spacing
// of its changes is kept to the sample. A change whose sample has already been rendered
// (a late callback, or a device that consumes samples faster than real time) sounds at the
// next sample, and the anchor moves by the same amount so the changes after it keep their
// spacing; the next idle moment takes that extra delay back.
//
// A device that stands still for a while (a sound server that starts the stream only after
// its first buffer, a machine that stalls) leaves the samples behind the steady clock: every
// change would sound that much later, and while the game makes changes more often than that,
// the queue never runs empty and no idle moment comes to take it back. Once the next sample
// is more than StallHold behind the anchor's clock, the anchor moves to (the Render's time,
// its first sample) as after an idle moment; the changes made during the standstill sound at
// once, the later ones the latency after they are made.
//
// latency must cover the time from one Render to the next plus the callbacks' jitter: a
// change made just after a Render is taken by the next one, which starts one buffer later.
//
// Each tone that starts from silence leaves a ToneOnset: its stamp and the steady time at which
// its first sample is taken, reckoned from the Render's own time (the device takes a buffer's
// first sample when it asks for the buffer; what the driver queues after that is not seen here).
class ToneScheduler {
public:
    static constexpr int64_t IdleHold = 100'000'000; // ns
    static constexpr int64_t StallHold = 100'000'000; // ns

    ToneScheduler(
        ToneQueue& queue, int sampleRate, int64_t latency, float amplitude = DefaultAmplitude);

    // Renders the next out.size() samples; now is the steady clock (ns) at the call.
    void Render(std::span<float> out, int64_t now);

    // Nothing sounds and no change waits.
    bool Quiet() const { return m_queue.Empty() && !m_generator.Sounding(); }
    // The device stopped and starts again: the next Render anchors afresh, so the changes
    // made meanwhile sound from its time on, not where the stopped stream would have been.
    void Restart() { m_anchored = false; }

    // Samples rendered so far: the position of the next buffer's first sample.
    int64_t Position() const { return m_position; }
    int64_t Latency() const { return m_latency; }
    // How many changes came after their sample had been rendered (read from any thread).
    int LateChanges() const { return m_lateChanges.load(std::memory_order_relaxed); }
    const ToneGenerator& Generator() const { return m_generator; }
    // The onsets noted so far, oldest first, for one reader thread (a benchmark); once 64 wait
    // unread the newer ones are not noted.
    ToneOnsetQueue& Onsets() { return m_onsets; }

private:
    bool Idle(int64_t now) const;
    bool Stalled(int64_t now) const;
    int64_t SampleOf(int64_t stamp) const;

    ToneQueue& m_queue;
    ToneGenerator m_generator;
    int64_t m_latency = 0;
    int64_t m_position = 0;
    bool m_anchored = false;
    int64_t m_anchorTime = 0;
    int64_t m_anchorSample = 0;
    int64_t m_lastStamp = 0;
    std::atomic<int> m_lateChanges { 0 };
    ToneOnsetQueue m_onsets;
};

} // namespace sumstack::audio
