#pragma once

#include "engine/core/appstate.h"
#include "engine/core/consoledevice.h"

#include <functional>

namespace sumstack::engine {

// Key codes ReadKey returns, and the engine's own "no key".
namespace key {
    inline constexpr uint8_t Left = 75;
    inline constexpr uint8_t Right = 77;
    inline constexpr uint8_t Drop = 80;
    inline constexpr uint8_t Escape = 27;
    inline constexpr uint8_t Other = 32;
    inline constexpr uint8_t None = 219;
}

// The console-like services the engine runs on: key flags, delays, the clock and tones.
// Every wait keeps the play window alive by handling its pending messages, so the
// window's handlers run nested inside these calls and change only AppState flags.
class Console {
public:
    Console(AppState& state, ConsoleDevice& device);

    // Handles pending messages; true (and Paused cleared) when any key flag is set.
    bool KeyPressed();
    // Does not wait: the highest-priority flag's code (32 when none), then clears all five.
    uint8_t ReadKey();

    void PumpDelay(uint32_t ms);
    // Sleeps without handling messages. Busy delays and tone changes with no other wait in
    // between form one effect, which keeps a time of its own: each delay waits until that
    // time plus ms, and tone changes are stamped with it. It moves on by the delays and by
    // the work done between them, not by the sleeps' overshoot, so ten 1 ms steps last
    // 10 ms in the sound and the rest of the timing stays as it was.
    void BusyDelay(uint32_t ms);
    void ProcessMessages();

    ClockReading GetTime();

    void Sound(uint16_t hz);
    void NoSound();
    void Tone(uint16_t hz); // Sound only while sound effects are on
    void Beep();

    // The wait after each fall step; sets TimingDisturbed when the step ran more than
    // 0.3 s over its nominal length.
    void StepWait(int16_t delay);

    // Called at the start of every StepWait so the play window can make its focus holder
    // the active control again.
    void SetFocusHook(std::function<void()> hook) { m_focusHook = std::move(hook); }

    AppState& State() { return m_state; }
    ConsoleDevice& Device() { return m_device; }

private:
    void TimedWait(int16_t delay, bool& skipCheck);
    // The effect's time now (starting an effect at the tick count when none runs).
    uint32_t EffectTick();
    void EndEffect() { m_inEffect = false; }

    AppState& m_state;
    ConsoleDevice& m_device;
    std::function<void()> m_focusHook;
    bool m_inEffect = false;
    uint32_t m_effectTick = 0;
    uint32_t m_wokeAt = 0; // the tick count when the effect last looked at the clock
    uint32_t m_workAt = 0; // the work clock then
    uint32_t m_workCarry = 0; // work not yet counted in whole milliseconds, in microseconds
};

// Hundredths of a second since the start of the reading's hour.
int32_t HundredthsOfHour(const ClockReading& reading);

// A millisecond value rounded to hundredths (995 and up gives 100).
uint16_t RoundToHundredth(uint16_t millisecond);

} // namespace sumstack::engine
