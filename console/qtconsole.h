#pragma once

#include "engine/core/bell.h"
#include "engine/core/consoledevice.h"

#include <QObject>
#include <QTimer>

namespace sumstack {

// The console on the real machine: Qt's event processing, the steady clock's milliseconds as
// the tick count (the clock the SDL speaker stamps tones with) and the local time of day. Waiting
// sleeps in the event loop until a window message or a precise timer armed at the deadline wakes
// it. The system beep is the desktop's bell, or the speaker's stand-in tone where the
// desktop plays none (no bell given: always the tone).
class QtConsole : public engine::ConsoleDevice {
public:
    explicit QtConsole(engine::Speaker& speaker, engine::DesktopBell* bell = nullptr);

    uint32_t TickCount() override;
    // The game thread's own processor time.
    uint32_t WorkMicroseconds() override;
    engine::TimeOfDay LocalTime() override;
    void ProcessMessages() override;
    void WaitForMessages(uint32_t deadline) override;
    void SleepUntil(uint32_t deadline) override;
    engine::Speaker& GetSpeaker() override { return m_speaker; }
    void SystemBeep() override;

private:
    engine::Speaker& m_speaker;
    engine::NullDesktopBell m_noBell;
    engine::DesktopBell& m_bell;
    QTimer m_wakeUp;
    long long m_zoneMinute = -1; // the clock's minute (since the epoch) of the last zone look-up
};

} // namespace sumstack
