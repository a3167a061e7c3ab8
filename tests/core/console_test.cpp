#include "engine/core/console.h"
#include "tests/support/virtualconsole.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using sumstack::testing::ToneEvent;
using sumstack::testing::VirtualConsole;

namespace {

struct ConsoleFixture : ::testing::Test {
    AppState state;
    VirtualConsole device;
    Console console { state, device };
};

struct ReadKeyCase {
    const char* name;
    KeyFlags flags;
    uint8_t code;
};

class ReadKeyTest : public ConsoleFixture, public ::testing::WithParamInterface<ReadKeyCase> { };

// Several keys between two reads count as the one of highest priority; all are cleared.
TEST_P(ReadKeyTest, returnsHighestPriorityAndClearsAll)
{
    state.keys = GetParam().flags;
    EXPECT_EQ(console.ReadKey(), GetParam().code);
    EXPECT_FALSE(state.keys.Any());
}

INSTANTIATE_TEST_SUITE_P(Flags, ReadKeyTest,
    ::testing::Values(ReadKeyCase { "none", {}, 32 }, ReadKeyCase { "left", { 1, 0, 0, 0, 0 }, 75 },
        ReadKeyCase { "right", { 0, 1, 0, 0, 0 }, 77 },
        ReadKeyCase { "drop", { 0, 0, 1, 0, 0 }, 80 },
        ReadKeyCase { "escape", { 0, 0, 0, 1, 0 }, 27 },
        ReadKeyCase { "other", { 0, 0, 0, 0, 1 }, 32 },
        ReadKeyCase { "leftAndDrop", { 1, 0, 1, 0, 0 }, 75 },
        ReadKeyCase { "rightAndEscape", { 0, 1, 0, 1, 0 }, 77 },
        ReadKeyCase { "dropAndOther", { 0, 0, 1, 0, 1 }, 80 },
        ReadKeyCase { "escapeAndOther", { 0, 0, 0, 1, 1 }, 27 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleFixture, keyPressedResumesButKeepsTheFlags)
{
    state.paused = 1;
    EXPECT_FALSE(console.KeyPressed());
    EXPECT_EQ(state.paused, 1);
    device.After(0, [&] { state.keys.drop = 1; });
    EXPECT_TRUE(console.KeyPressed());
    EXPECT_EQ(state.paused, 0);
    EXPECT_EQ(state.keys.drop, 1);
}

TEST(RoundToHundredthTest, roundsToNearestAnd995GivesHundred)
{
    EXPECT_EQ(RoundToHundredth(0), 0);
    EXPECT_EQ(RoundToHundredth(4), 0);
    EXPECT_EQ(RoundToHundredth(5), 1);
    EXPECT_EQ(RoundToHundredth(994), 99);
    EXPECT_EQ(RoundToHundredth(995), 100);
    EXPECT_EQ(RoundToHundredth(999), 100);
}

TEST(HundredthsOfHourTest, lateInTheHourDoesNotOverflow)
{
    EXPECT_EQ(HundredthsOfHour({ 23, 59, 59, 100 }), 359'999 + 1);
}

TEST_F(ConsoleFixture, pumpDelayHandlesMessagesAndKeepsTime)
{
    bool ran = false;
    device.At(30, [&] { ran = true; });
    console.PumpDelay(100);
    EXPECT_TRUE(ran);
    EXPECT_EQ(device.Now(), 100u);
    console.PumpDelay(0);
    EXPECT_EQ(device.Now(), 100u);
}

TEST_F(ConsoleFixture, busyDelayHandlesNoMessages)
{
    bool ran = false;
    device.At(30, [&] { ran = true; });
    console.BusyDelay(100);
    EXPECT_FALSE(ran);
    EXPECT_EQ(device.Now(), 100u);
}

// A device whose every real sleep wakes one millisecond late, and a speaker that records the
// tick each change is stamped with.
class LateSleeper : public VirtualConsole {
public:
    struct Stamped {
        uint32_t tick;
        uint16_t divisor;
        bool operator==(const Stamped&) const = default;
    };
    class StampSpeaker : public Speaker {
    public:
        void Program(uint16_t divisor) override { ProgramAt(divisor, 0xFFFFFFFF); }
        void Silence() override { SilenceAt(0xFFFFFFFF); }
        void ProgramAt(uint16_t divisor, uint32_t tick) override
        {
            stamps.push_back({ tick, divisor });
        }
        void SilenceAt(uint32_t tick) override { stamps.push_back({ tick, 0 }); }
        std::vector<Stamped> stamps;
    };

    void SleepUntil(uint32_t deadline) override
    {
        if (static_cast<int32_t>(deadline - TickCount()) > 0)
            VirtualConsole::SleepUntil(deadline + 1);
    }
    Speaker& GetSpeaker() override { return speaker; }

    StampSpeaker speaker;
};

// Fails when a busy delay counts from the end of the previous (late) sleep, or when the
// tones of an effect are stamped when the call happens rather than at the deadlines.
TEST(EffectSteps, chainedBusyDelaysKeepTheirDeadlinesDespiteLateSleeps)
{
    AppState state;
    state.soundEffectsOn = 1;
    LateSleeper device;
    Console console(state, device);
    device.SleepUntil(1000);
    for (uint16_t hz = 1000; hz < 2000; hz += 100) {
        console.Tone(hz);
        console.BusyDelay(1);
    }
    console.NoSound();
    const std::vector<LateSleeper::Stamped> expected { { 1001, 1193 }, { 1002, 1084 },
        { 1003, 994 }, { 1004, 917 }, { 1005, 852 }, { 1006, 795 }, { 1007, 745 }, { 1008, 701 },
        { 1009, 662 }, { 1010, 627 }, { 1011, 0 } };
    EXPECT_EQ(device.speaker.stamps, expected);
    EXPECT_LE(device.Now(), 1012u) << "the late wake-ups added up";

    // Work between the steps (drawing) still takes its time, as it always did.
    console.Tone(1000);
    device.VirtualConsole::SleepUntil(device.TickCount() + 3);
    console.BusyDelay(1);
    console.NoSound();
    EXPECT_EQ(device.speaker.stamps[12].tick, device.speaker.stamps[11].tick + 4);
    device.speaker.stamps.resize(11);

    // After another kind of wait the next effect counts from now, not from the old one.
    console.PumpDelay(50);
    const uint32_t now = device.TickCount();
    console.Tone(1000);
    console.BusyDelay(30);
    console.NoSound();
    EXPECT_EQ(device.speaker.stamps[11].tick, now);
    EXPECT_EQ(device.speaker.stamps[12].tick, now + 30);
}

// A busy machine: the game thread loses the processor for 3 ms between a tone and its delay,
// and works 400 us there.
struct PreemptedSleeper : LateSleeper {
    uint32_t WorkMicroseconds() override { return work; }
    uint32_t work = 0;
};

// Fails when the time other programs held the processor counts as the effect's work (each
// step would be 3 ms late), or when work under a millisecond is dropped instead of carried.
TEST(EffectSteps, timeTheThreadDidNotRunIsNotWork)
{
    AppState state;
    state.soundEffectsOn = 1;
    PreemptedSleeper device;
    Console console(state, device);
    device.SleepUntil(1000);
    for (uint16_t hz = 1000; hz < 2000; hz += 100) {
        console.Tone(hz);
        device.VirtualConsole::SleepUntil(device.TickCount() + 3);
        device.work += 400;
        console.BusyDelay(1);
    }
    console.NoSound();
    // Ten delays of 1 ms and 4 ms of work, counted in whole milliseconds as it accrues.
    const std::vector<LateSleeper::Stamped> expected { { 1001, 1193 }, { 1002, 1084 },
        { 1003, 994 }, { 1005, 917 }, { 1006, 852 }, { 1008, 795 }, { 1009, 745 }, { 1010, 701 },
        { 1012, 662 }, { 1013, 627 }, { 1015, 0 } };
    EXPECT_EQ(device.speaker.stamps, expected);
}

TEST_F(ConsoleFixture, soundProgramsTheTimerDivisor)
{
    console.Sound(18); // ignored
    console.Sound(19);
    console.Sound(1000);
    console.NoSound();
    const std::vector<ToneEvent> expected { { 0, 62799 }, { 0, 1193 }, { 0, 0 } };
    EXPECT_EQ(device.Recorder().Events(), expected);
}

TEST_F(ConsoleFixture, effectsOffSilenceToneAndBeepButNotNoSound)
{
    state.soundEffectsOn = 0;
    console.Tone(440);
    console.Beep();
    console.NoSound();
    const std::vector<ToneEvent> expected { { 0, 0 } };
    EXPECT_EQ(device.Recorder().Events(), expected);
    EXPECT_EQ(device.BeepCount(), 0);
    state.soundEffectsOn = 1;
    console.Tone(440);
    console.Beep();
    EXPECT_EQ(device.Recorder().Events().size(), 2u);
    EXPECT_EQ(device.BeepCount(), 1);
}

struct StepWaitFixture : ConsoleFixture {
    uint64_t Step(int16_t delay)
    {
        const uint64_t start = device.Now();
        console.StepWait(delay);
        return device.Now() - start;
    }
};

// A fall step lasts its nominal length (within a hundredth of rounding) and is not late.
TEST_F(StepWaitFixture, timedWaitLastsTheNominalLength)
{
    for (int16_t delay : { 108, 110, 300, 1000 }) {
        const uint64_t took = Step(delay);
        EXPECT_GE(took, uint64_t(delay - 24));
        EXPECT_LE(took, uint64_t(delay - 24 + 15)) << delay;
        EXPECT_EQ(state.timingDisturbed, 0);
    }
}

TEST_F(StepWaitFixture, keyEndsTheWaitEarlyWithoutDisturbance)
{
    device.After(40, [&] { state.keys.left = 1; });
    EXPECT_EQ(Step(1000), 40u);
    EXPECT_EQ(state.timingDisturbed, 0);
    EXPECT_EQ(state.keys.left, 1); // the caller reads it
}

TEST_F(StepWaitFixture, pauseHoldsTheWaitAndDisturbsTiming)
{
    state.paused = 1;
    device.After(2000, [&] { state.paused = 0; });
    const uint64_t took = Step(108);
    EXPECT_GE(took, 2000u);
    EXPECT_LE(took, 2100u);
    EXPECT_EQ(state.timingDisturbed, 1);
}

TEST_F(StepWaitFixture, keyWhilePausedResumes)
{
    state.paused = 1;
    device.After(500, [&] { state.keys.right = 1; });
    EXPECT_EQ(Step(108), 500u);
    EXPECT_EQ(state.paused, 0);
    EXPECT_EQ(state.timingDisturbed, 1);
}

TEST_F(StepWaitFixture, abortEndsTheWaitWithoutTheLateCheck)
{
    state.paused = 1;
    device.After(1000, [&] { state.abortGame = 1; });
    const uint64_t took = Step(300);
    EXPECT_LE(took, 1050u);
    EXPECT_EQ(state.timingDisturbed, 0);
}

// An Exit handled while the wait checks for keys must end the wait then, not at the end of
// a one-second fall step.
TEST_F(StepWaitFixture, abortDuringKeyCheckEndsTheWaitAtOnce)
{
    device.OnMessages([&] {
        if (device.Now() >= 100)
            state.abortGame = 1;
    });
    device.At(100, [] {});
    EXPECT_EQ(Step(1000), 100u);
}

TEST_F(StepWaitFixture, clockRunningBackwardsEndsTheWait)
{
    device.After(20, [&] { device.ShiftTimeOfDay(-5000); });
    EXPECT_LE(Step(1000), 21u); // the next reading after the jump ends it
    EXPECT_EQ(state.timingDisturbed, 0);
}

TEST_F(StepWaitFixture, clockJumpingAheadCountsAsLostTime)
{
    device.After(20, [&] { device.ShiftTimeOfDay(5000); });
    Step(1000);
    EXPECT_EQ(state.timingDisturbed, 1);
}

// Across the hour the wait still ends on time and no lost-time check is made.
TEST(StepWaitHourTest, hourChangeKeepsTheWaitAndSkipsTheCheck)
{
    AppState state;
    VirtualConsole device({ 10, 59, 59, 950 });
    Console console(state, device);
    console.StepWait(300);
    EXPECT_GE(device.Now(), 271u); // readings are rounded to hundredths
    EXPECT_LE(device.Now(), 291u);
    EXPECT_EQ(state.timingDisturbed, 0);
}

TEST(StepWaitHourTest, lateInTheHourStillMeasuresLateSteps)
{
    AppState state;
    state.paused = 1;
    VirtualConsole device({ 10, 59, 50, 0 });
    Console console(state, device);
    device.After(1000, [&] { state.paused = 0; });
    console.StepWait(108);
    EXPECT_EQ(state.timingDisturbed, 1);
}

TEST_F(StepWaitFixture, shortWaitCountsPumpedMilliseconds)
{
    EXPECT_EQ(Step(40), 41u);
    device.After(10, [&] { state.keys.other = 1; });
    EXPECT_EQ(Step(40), 10u);
}

TEST_F(StepWaitFixture, focusHolderIsReactivatedAtEveryStep)
{
    int focused = 0;
    console.SetFocusHook([&] { ++focused; });
    Step(108);
    Step(40);
    EXPECT_EQ(focused, 2);
}

} // namespace
