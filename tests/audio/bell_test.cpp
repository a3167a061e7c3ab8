// The system's default beep: the desktop's bell where it plays, otherwise the speaker's
// stand-in tone of 880 Hz for 90 ms (timer divisor 1193181 / 880 = 1355), which is stamped
// on the speaker's time line and not waited for.

#include "console/qtconsole.h"
#include "engine/core/bell.h"
#include "play/audio/canberrabell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace sumstack;

namespace {

// A bell that plays or not, as the case says, and counts its rings.
struct RecordingBell : engine::DesktopBell {
    bool plays = false;
    int rings = 0;
    bool Ring() override
    {
        ++rings;
        return plays;
    }
};

// Every change with the tick it was stamped for; divisor 0 is silence.
struct StampedSpeaker : engine::Speaker {
    struct Change {
        uint16_t divisor;
        uint32_t tick;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    int unstamped = 0; // changes made without a tick
    void Program(uint16_t) override { ++unstamped; }
    void Silence() override { ++unstamped; }
    void ProgramAt(uint16_t divisor, uint32_t tick) override
    {
        changes.push_back({ divisor, tick });
    }
    void SilenceAt(uint32_t tick) override { changes.push_back({ 0, tick }); }
};

using Changes = std::vector<StampedSpeaker::Change>;

struct BeepCase {
    const char* name;
    bool bellPlays;
    uint32_t now;
    Changes expected;
};

const BeepCase BeepCases[] = {
    { "the desktop's bell plays: no tone", true, 1000, {} },
    { "no bell: the stand-in tone", false, 1000, { { 1355, 1000 }, { 0, 1090 } } },
    { "no bell, the tick count wrapping", false, 0xFFFFFFF0u,
        { { 1355, 0xFFFFFFF0u }, { 0, 74 } } },
};

TEST(DefaultBeep, bellOrStandInTone)
{
    for (const BeepCase& c : BeepCases) {
        SCOPED_TRACE(c.name);
        RecordingBell bell;
        bell.plays = c.bellPlays;
        StampedSpeaker speaker;
        engine::DefaultBeep(bell, speaker, c.now);
        EXPECT_EQ(bell.rings, 1);
        EXPECT_EQ(speaker.changes, c.expected);
        EXPECT_EQ(speaker.unstamped, 0);
    }
}

// The real console's system beep goes through its bell and, where that is silent, its
// speaker; without a bell of its own it always sounds the tone.
TEST(DefaultBeep, theRealConsoleRingsItsBellFirst)
{
    struct Case {
        const char* name;
        bool hasBell;
        bool bellPlays;
        int rings;
        size_t changes;
    };
    const Case cases[] = {
        { "bell plays", true, true, 1, 0 },
        { "bell silent", true, false, 1, 2 },
        { "no bell given", false, false, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBell bell;
        bell.plays = c.bellPlays;
        StampedSpeaker speaker;
        QtConsole console(speaker, c.hasBell ? &bell : nullptr);
        const uint32_t before = console.TickCount();
        console.SystemBeep();
        EXPECT_EQ(bell.rings, c.rings);
        ASSERT_EQ(speaker.changes.size(), c.changes);
        if (c.changes == 2) {
            EXPECT_EQ(speaker.changes[0].divisor, 1355);
            EXPECT_LE(speaker.changes[0].tick - before, 50u) << "the tone starts now";
            EXPECT_EQ(
                speaker.changes[1], (StampedSpeaker::Change { 0, speaker.changes[0].tick + 90 }));
        }
    }
}

// A sound theme without a bell sound (here one that does not exist) plays nothing, and
// says so every time it is asked.
TEST(CanberraBell, aThemeWithoutABellPlaysNothing)
{
    audio::CanberraBell bell("sumstack-no-such-theme");
    EXPECT_FALSE(bell.Ring());
    EXPECT_FALSE(bell.Ring());
}

} // namespace
