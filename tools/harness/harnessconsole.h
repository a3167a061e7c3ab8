#pragma once

#include "engine/core/consoledevice.h"

#include <functional>

namespace sumstack::harness {

using namespace sumstack::engine;

// A console that forwards to another and calls a hook every time window messages are
// processed, so a player can act between the engine's steps. With virtual time it never
// sleeps: the clock jumps to every deadline, so a whole game runs in moments while the
// window still handles its messages and paints.
class HarnessConsole : public ConsoleDevice {
public:
    HarnessConsole(ConsoleDevice& inner, bool virtualTime, TimeOfDay start = { 10, 0, 0, 0 });

    void OnMessages(std::function<void()> hook) { m_hook = std::move(hook); }
    uint64_t NowMs();

    uint32_t TickCount() override;
    TimeOfDay LocalTime() override;
    void ProcessMessages() override;
    void WaitForMessages(uint32_t deadline) override;
    void SleepUntil(uint32_t deadline) override;
    Speaker& GetSpeaker() override { return m_inner.GetSpeaker(); }
    void SystemBeep() override { m_inner.SystemBeep(); }

private:
    void Advance(uint32_t deadline);

    ConsoleDevice& m_inner;
    bool m_virtual;
    uint64_t m_now = 0;
    int64_t m_startOfDay = 0;
    std::function<void()> m_hook;
    bool m_inHook = false;
};

} // namespace sumstack::harness
