#pragma once

// A playback device for the music writer's tests: it plays in real time from its first
// frame, at 48 kHz, and notes everything it is given and asked, for the test to read while
// the writer runs.
#include "play/music/pcmoutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sumstack::music::testing {

struct PcmLog {
    using Clock = std::chrono::steady_clock;
    mutable std::mutex mutex;
    std::vector<std::string> opened; // the devices' names, in order
    int closed = 0;
    std::vector<int16_t> samples; // every frame written, interleaved
    std::vector<size_t> drops; // the frames written when each drop came
    std::vector<Clock::time_point> dropTimes;
    int recovered = 0;
    int ranDry = 0; // times it had played all it was given and was not given more in time

    size_t Frames() const
    {
        std::lock_guard lock(mutex);
        return samples.size() / 2;
    }
    size_t Drops() const
    {
        std::lock_guard lock(mutex);
        return drops.size();
    }
};

// What the device is like.
struct PcmBehaviour {
    int64_t buffer = 48000; // frames it says it holds when full
    int64_t holdsAtMost = INT64_MAX; // frames it holds at most in fact (a sound server's own)
    int64_t takeAtMost = INT64_MAX; // frames a write takes at most
    int dryAtCall = -1; // Space's call (from 1) that says it ran dry, once
    int goneAtCall = -1; // Space's call from which on the device is gone
};

class FakePcm final : public PcmOutput {
public:
    using Behaviour = PcmBehaviour;
    static constexpr int Rate = 48000;

    FakePcm(std::shared_ptr<PcmLog> log, Behaviour behaviour)
        : m_log(std::move(log))
        , m_behaviour(behaviour)
    {
    }
    ~FakePcm() override
    {
        std::lock_guard lock(m_log->mutex);
        ++m_log->closed;
    }
    FakePcm(const FakePcm&) = delete;
    FakePcm& operator=(const FakePcm&) = delete;

    // The writer's device, opened by name and noted in the log.
    static PcmOpener Opener(std::shared_ptr<PcmLog> log, Behaviour behaviour = {})
    {
        return [log, behaviour](const std::string& device, int) -> std::unique_ptr<PcmOutput> {
            {
                std::lock_guard lock(log->mutex);
                log->opened.push_back(device);
            }
            return std::make_unique<FakePcm>(log, behaviour);
        };
    }

    int64_t Buffer() const override { return m_behaviour.buffer; }
    int64_t Space() override
    {
        ++m_calls;
        if (m_behaviour.goneAtCall > 0 && m_calls >= m_behaviour.goneAtCall)
            return -ENODEV;
        if (m_calls == m_behaviour.dryAtCall)
            return -EPIPE;
        return Holds() - Held();
    }
    int64_t Held() override
    {
        if (!m_started)
            return 0;
        const double played
            = std::chrono::duration<double>(PcmLog::Clock::now() - m_start).count() * Rate;
        if (played >= double(m_queued)) {
            if (!m_dry) {
                std::lock_guard lock(m_log->mutex);
                ++m_log->ranDry;
            }
            m_dry = true;
            return 0;
        }
        return m_queued - int64_t(played);
    }
    int64_t Write(std::span<const int16_t> frames) override
    {
        const int64_t room = Holds() - Held();
        const int64_t n = std::min({ int64_t(frames.size() / 2), room, m_behaviour.takeAtMost });
        if (n <= 0)
            return -EAGAIN;
        if (!m_started) {
            m_started = true;
            m_start = PcmLog::Clock::now();
        }
        m_queued += n;
        std::lock_guard lock(m_log->mutex);
        m_log->samples.insert(m_log->samples.end(), frames.begin(), frames.begin() + 2 * n);
        return n;
    }
    void Drop() override
    {
        Restart();
        std::lock_guard lock(m_log->mutex);
        m_log->drops.push_back(m_log->samples.size() / 2);
        m_log->dropTimes.push_back(PcmLog::Clock::now());
    }
    bool Recover(int error) override
    {
        if (error != -EPIPE)
            return false;
        Restart();
        std::lock_guard lock(m_log->mutex);
        ++m_log->recovered;
        return true;
    }

private:
    int64_t Holds() const { return std::min(m_behaviour.buffer, m_behaviour.holdsAtMost); }
    void Restart()
    {
        m_started = false;
        m_dry = false;
        m_queued = 0;
    }

    std::shared_ptr<PcmLog> m_log;
    Behaviour m_behaviour;
    int m_calls = 0;
    bool m_started = false;
    bool m_dry = false;
    PcmLog::Clock::time_point m_start {};
    int64_t m_queued = 0;
};

} // namespace sumstack::music::testing
