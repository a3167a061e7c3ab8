#include "engine/core/console.h"

namespace sumstack::engine {

namespace {
    constexpr uint32_t TimerClock = 1193181;

    // Longest sleep while the wait has no deadline of its own (a paused game). Only a window
    // message can end a pause, and every message wakes the wait, which then reads the clock
    // again; so a paused game sleeps on and the process rests, waking once a minute at most.
    constexpr uint32_t PausedPoll = 60000;

    // A sleep that ended this much or more after its deadline (the machine was busy)
    // starts the effect again from now rather than hurrying to catch up.
    constexpr uint32_t EffectCatchUp = 50;
}

Console::Console(AppState& state, ConsoleDevice& device)
    : m_state(state)
    , m_device(device)
{
}

bool Console::KeyPressed()
{
    EndEffect();
    m_device.ProcessMessages();
    if (!m_state.keys.Any())
        return false;
    m_state.paused = 0;
    return true;
}

uint8_t Console::ReadKey()
{
    const KeyFlags& k = m_state.keys;
    uint8_t code = key::Other;
    if (k.left)
        code = key::Left;
    else if (k.right)
        code = key::Right;
    else if (k.drop)
        code = key::Drop;
    else if (k.escape)
        code = key::Escape;
    m_state.keys.Clear();
    return code;
}

void Console::PumpDelay(uint32_t ms)
{
    EndEffect();
    if (ms == 0)
        return;
    const uint32_t end = m_device.TickCount() + ms;
    while (static_cast<int32_t>(m_device.TickCount() - end) < 0) {
        m_device.ProcessMessages();
        m_device.WaitForMessages(end);
    }
}

uint32_t Console::EffectTick()
{
    const uint32_t now = m_device.TickCount();
    const uint32_t work = m_device.WorkMicroseconds();
    // The effect's time moves on by its delays and by the work done between them, not by
    // how late the sleeps woke nor by the time a busy machine gave the processor to others.
    if (m_inEffect && m_wokeAt - m_effectTick < EffectCatchUp) {
        m_workCarry += work - m_workAt;
        m_effectTick += m_workCarry / 1000;
        m_workCarry %= 1000;
    } else {
        m_effectTick = now;
        m_inEffect = true;
        m_workCarry = 0;
    }
    m_wokeAt = now;
    m_workAt = work;
    return m_effectTick;
}

void Console::BusyDelay(uint32_t ms)
{
    if (ms == 0)
        return;
    m_effectTick = EffectTick() + ms;
    m_device.SleepUntil(m_effectTick);
    m_wokeAt = m_device.TickCount();
    m_workAt = m_device.WorkMicroseconds();
}

void Console::ProcessMessages()
{
    EndEffect();
    m_device.ProcessMessages();
}

uint16_t RoundToHundredth(uint16_t millisecond)
{
    return static_cast<uint16_t>((millisecond + 5) / 10);
}

ClockReading Console::GetTime()
{
    const TimeOfDay t = m_device.LocalTime();
    return ClockReading { t.hour, t.minute, t.second, RoundToHundredth(t.millisecond) };
}

int32_t HundredthsOfHour(const ClockReading& r)
{
    return int32_t(r.minute) * 6000 + int32_t(r.second) * 100 + int32_t(r.hundredth);
}

void Console::Sound(uint16_t hz)
{
    if (hz < 19)
        return;
    m_device.GetSpeaker().ProgramAt(static_cast<uint16_t>(TimerClock / hz), EffectTick());
}

void Console::NoSound() { m_device.GetSpeaker().SilenceAt(EffectTick()); }

void Console::Tone(uint16_t hz)
{
    if (m_state.soundEffectsOn == 1)
        Sound(hz);
}

void Console::Beep()
{
    if (m_state.soundEffectsOn == 1)
        m_device.SystemBeep();
}

void Console::StepWait(int16_t delay)
{
    EndEffect();
    const ClockReading a = GetTime();
    const int32_t t0 = HundredthsOfHour(a);
    if (m_focusHook)
        m_focusHook();

    if (delay < 75 && m_state.timingDisturbed == 0) {
        int rounds = 0;
        while (!KeyPressed() && rounds <= delay) {
            PumpDelay(1);
            ++rounds;
        }
    } else {
        bool skipCheck = false;
        TimedWait(delay, skipCheck);
        if (skipCheck)
            return;
    }

    const ClockReading d = GetTime();
    if (d.hour == a.hour && HundredthsOfHour(d) > t0 + (delay - 24) / 10 + 30)
        m_state.timingDisturbed = 1;
}

void Console::TimedWait(int16_t delay, bool& skipCheck)
{
    const ClockReading b = GetTime();
    const int32_t t1 = HundredthsOfHour(b);
    for (;;) {
        const ClockReading c = GetTime();
        int32_t t2 = HundredthsOfHour(c);
        if (c.hour != b.hour)
            t2 += 60 * 6000;
        const int32_t e = t2 - t1;
        if (e < 0 || m_state.abortGame == 1) {
            skipCheck = true;
            return;
        }
        if (KeyPressed())
            return;
        if (e * 10 > delay - 24 && m_state.paused == 0)
            return;
        // An abort raised by the messages just handled is seen at once, not after the sleep.
        if (m_state.abortGame == 1)
            continue;

        // Sleep until a message arrives or the reading that ends the wait is due: the
        // first millisecond whose rounded hundredth makes e * 10 exceed delay - 24.
        uint32_t sleepMs = PausedPoll;
        if (m_state.paused == 0) {
            const int32_t needed = t1 + (delay - 24 >= 0 ? (delay - 24) / 10 + 1 : 0);
            const TimeOfDay now = m_device.LocalTime();
            int32_t nowMs = int32_t(now.minute) * 60000 + int32_t(now.second) * 1000
                + int32_t(now.millisecond);
            if (now.hour != b.hour)
                nowMs += 60 * 60000;
            const int32_t remaining = needed * 10 - 5 - nowMs;
            sleepMs = remaining > 1 ? static_cast<uint32_t>(remaining) : 1u;
        }
        m_device.WaitForMessages(m_device.TickCount() + sleepMs);
    }
}

} // namespace sumstack::engine
