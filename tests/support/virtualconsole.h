#pragma once

#include "engine/core/consoledevice.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;

// A speaker change as the engine made it, at a virtual time. divisor 0 is silence.
struct ToneEvent {
    uint64_t at = 0;
    uint16_t divisor = 0;

    // The frequency the speaker sounds at, 0 for silence.
    double Hz() const { return divisor ? 1193181.0 / divisor : 0.0; }
    bool operator==(const ToneEvent&) const = default;
};

class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(const uint64_t& clock)
        : m_clock(clock)
    {
    }
    void Program(uint16_t divisor) override
    {
        m_events.push_back({ m_clock, divisor });
        if (m_listener)
            m_listener(divisor);
    }
    void Silence() override
    {
        m_events.push_back({ m_clock, 0 });
        if (m_listener)
            m_listener(0);
    }
    // Told of every change as it is made (0 for silence), for a trace of a whole sequence.
    void SetListener(std::function<void(uint16_t divisor)> listener)
    {
        m_listener = std::move(listener);
    }

    const std::vector<ToneEvent>& Events() const { return m_events; }
    void Clear() { m_events.clear(); }

private:
    const uint64_t& m_clock;
    std::vector<ToneEvent> m_events;
    std::function<void(uint16_t)> m_listener;
};

// A console on a virtual clock: time passes only while the engine waits or sleeps, and
// window events are scripted at virtual times. Whole games run in milliseconds.
class VirtualConsole : public ConsoleDevice {
public:
    explicit VirtualConsole(TimeOfDay start = { 10, 0, 0, 0 });

    // Runs action the first time messages are processed at or after virtual time at.
    void At(uint64_t at, std::function<void()> action);
    // Runs action after the given virtual milliseconds from now.
    void After(uint64_t ms, std::function<void()> action) { At(m_now + ms, std::move(action)); }
    // Called every time messages are processed, after the scripted actions that are due.
    void OnMessages(std::function<void()> hook) { m_hook = std::move(hook); }
    // Told "pump" each time messages are processed (nested calls too) and "clock" each
    // time the time of day is read, before anything else happens; for traces.
    void SetListener(std::function<void(std::string_view)> listener)
    {
        m_listener = std::move(listener);
    }

    uint64_t Now() const { return m_now; }
    // Moves the time of day (not the tick count) by delta milliseconds, as a clock being
    // set would.
    void ShiftTimeOfDay(int64_t delta) { m_dayOffset += delta; }

    int ProcessCount() const { return m_processCount; }
    int BeepCount() const { return m_beeps; }
    RecordingSpeaker& Recorder() { return m_speaker; }

    uint32_t TickCount() override { return static_cast<uint32_t>(m_now); }
    TimeOfDay LocalTime() override;
    void ProcessMessages() override;
    void WaitForMessages(uint32_t deadline) override;
    void SleepUntil(uint32_t deadline) override;
    Speaker& GetSpeaker() override { return m_speaker; }
    void SystemBeep() override { ++m_beeps; }

private:
    uint64_t Absolute(uint32_t tick) const;

    uint64_t m_now = 0;
    int64_t m_startOfDay = 0;
    int64_t m_dayOffset = 0;
    std::multimap<uint64_t, std::function<void()>> m_script;
    std::function<void()> m_hook;
    std::function<void(std::string_view)> m_listener;
    RecordingSpeaker m_speaker { m_now };
    int m_processCount = 0;
    int m_beeps = 0;
    bool m_inProcess = false;
};

} // namespace sumstack::testing
