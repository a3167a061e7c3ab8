#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sumstack::audio {

// A speaker change as the game thread made it: the steady clock in nanoseconds at the call,
// and the timer divisor (0 is silence).
struct TimedChange {
    int64_t stamp = 0;
    uint32_t divisor = 0;
};

// A bounded lock-free queue for one producer thread and one consumer thread. The producer
// calls only TryPush; the consumer only Front, Pop and Empty. Items come out in the order
// they went in; none is lost unless TryPush reports a full queue.
template <typename T, size_t Capacity> class SpscQueue {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "Capacity: a power of two");

public:
    // False (and nothing stored) when the queue holds Capacity items.
    bool TryPush(const T& item)
    {
        const size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load(std::memory_order_acquire) == Capacity)
            return false;
        m_items[tail % Capacity] = item;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    // The oldest item, or nullptr when empty. Valid until Pop.
    const T* Front() const
    {
        const size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire))
            return nullptr;
        return &m_items[head % Capacity];
    }

    // Needs a non-empty queue.
    void Pop()
    {
        m_head.store(m_head.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    bool Empty() const { return Front() == nullptr; }

private:
    // Head and tail on their own cache lines, so the two threads do not contend for one.
    alignas(64) std::atomic<size_t> m_head { 0 };
    alignas(64) std::atomic<size_t> m_tail { 0 };
    alignas(64) std::array<T, Capacity> m_items {};
};

// Room for more than a second of 1 ms tone steps; the audio callback drains it every few
// milliseconds.
using ToneQueue = SpscQueue<TimedChange, 1024>;

// A tone that started from silence: its change's stamp and the steady time (ns) at which
// its first sample went to the device.
struct ToneOnset {
    int64_t stamp = 0;
    int64_t taken = 0;
};
using ToneOnsetQueue = SpscQueue<ToneOnset, 64>;

// The game thread's end of the queue. A full queue means the audio thread has stalled; the
// sender then keeps the newest change (dropping older refused ones) and sends it first at the
// next Send, so the wave ends where the game left it, not where the queue filled up.
class ToneSender {
public:
    explicit ToneSender(ToneQueue& queue)
        : m_queue(queue)
    {
    }

    void Send(const TimedChange& change)
    {
        if (m_held && m_queue.TryPush(*m_held))
            m_held.reset();
        if (m_held || !m_queue.TryPush(change))
            m_held = change;
    }

    // The change waiting for room, if any.
    const std::optional<TimedChange>& Held() const { return m_held; }

private:
    ToneQueue& m_queue;
    std::optional<TimedChange> m_held;
};

} // namespace sumstack::audio
