/*
 * Cuts each buffer at the changes due in it: the generator fills the stretch before a change, then
 * takes the change on. Position, anchor and last stamp carry over between Renders, and the anchor
 * is settled before any change is placed by it.
 */
#include "play/audio/tonescheduler.h"

#include <cassert>

namespace sumstack::audio {

int64_t SamplesIn(int64_t ns, int rate)
{
    constexpr int64_t Second = 1'000'000'000;
    int64_t seconds = ns / Second;
    int64_t rest = ns % Second;
    // Division truncates toward zero, so a negative rest borrows a second: -1 ns at 48000 Hz gives
    // -48000 + 47999 = -1, not 0.
    if (rest < 0) {
        rest += Second;
        --seconds;
    }
    return seconds * rate + rest * rate / Second;
}

ToneScheduler::ToneScheduler(ToneQueue& queue, int sampleRate, int64_t latency, float amplitude)
    : m_queue(queue)
    , m_generator(sampleRate, amplitude)
    , m_latency(latency)
{
    assert(latency >= 0);
}

bool ToneScheduler::Idle(int64_t now) const
{
    return m_queue.Empty() && !m_generator.Sounding() && now - m_lastStamp >= IdleHold;
}

bool ToneScheduler::Stalled(int64_t now) const
{
    const int rate = m_generator.SampleRate();
    const int64_t due = m_anchorSample + SamplesIn(now - m_anchorTime, rate);
    return due - m_position > SamplesIn(StallHold, rate);
}

int64_t ToneScheduler::SampleOf(int64_t stamp) const
{
    return m_anchorSample + m_latency + SamplesIn(stamp - m_anchorTime, m_generator.SampleRate());
}

void ToneScheduler::Render(std::span<float> out, int64_t now)
{
    if (!m_anchored || Idle(now) || Stalled(now)) {
        m_anchorTime = now;
        m_anchorSample = m_position;
        m_anchored = true;
    }
    const int64_t end = m_position + static_cast<int64_t>(out.size());
    int64_t cursor = m_position;
    while (const TimedChange* change = m_queue.Front()) {
        int64_t at = SampleOf(change->stamp);
        if (at < cursor) {
            // With cursor 300 and at 260 the anchor moves by 40, so a change due at 308 lands at
            // 348.
            m_anchorSample += cursor - at;
            at = cursor;
            m_lateChanges.fetch_add(1, std::memory_order_relaxed);
        }
        // The change stays queued, which keeps Idle false until a later Render applies it.
        if (at >= end)
            break;
        m_generator.Render(out.subspan(cursor - m_position, at - cursor));
        cursor = at;
        // Tested before Apply, while the generator still holds the state before the change.
        if (change->divisor != 0 && !m_generator.Sounding())
            m_onsets.TryPush({ change->stamp,
                now + (at - m_position) * 1'000'000'000 / m_generator.SampleRate() });
        m_generator.Apply(change->divisor);
        m_lastStamp = change->stamp;
        m_queue.Pop();
    }
    m_generator.Render(out.subspan(cursor - m_position));
    m_position = end;
}

} // namespace sumstack::audio
