#include "console/qtconsole.h"
#include "engine/core/speaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace sumstack;

namespace {

// The time of day the console must give in a zone offset seconds east of UTC, from the
// realtime clock read here.
engine::TimeOfDay Expected(const timespec& utc, long offset)
{
    const long long day = (static_cast<long long>(utc.tv_sec) + offset) % 86400;
    return engine::TimeOfDay { uint16_t(day / 3600), uint16_t(day / 60 % 60), uint16_t(day % 60),
        uint16_t(utc.tv_nsec / 1'000'000) };
}

long long MsOfDay(const engine::TimeOfDay& t)
{
    return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

struct Zone {
    const char* tz;
    long offset; // seconds east of UTC
};

void PrintTo(const Zone& zone, std::ostream* os) { *os << "TZ=" << zone.tz; }

class LocalTimeInZone : public ::testing::TestWithParam<Zone> {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        m_old = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", GetParam().tz, 1);
    }
    void TearDown() override
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

} // namespace

// Fails when the console's time of day is not the zone's wall clock: a zone ignored, the
// offset applied the wrong way, or the milliseconds not taken from the same reading.
TEST_P(LocalTimeInZone, isTheZonesWallClockToTheMillisecond)
{
    engine::NullSpeaker speaker;
    QtConsole console(speaker);
    timespec before {};
    timespec after {};
    clock_gettime(CLOCK_REALTIME, &before);
    const engine::TimeOfDay got = console.LocalTime();
    clock_gettime(CLOCK_REALTIME, &after);
    const long long low = MsOfDay(Expected(before, GetParam().offset));
    const long long high = MsOfDay(Expected(after, GetParam().offset));
    const long long at = MsOfDay(got);
    if (low <= high) { // no midnight between the two readings
        EXPECT_GE(at, low);
        EXPECT_LE(at, high);
    }
    EXPECT_LT(got.hour, 24);
    EXPECT_LT(got.minute, 60);
    EXPECT_LT(got.second, 60);
    EXPECT_LT(got.millisecond, 1000);
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeInZone,
    ::testing::Values(Zone { "UTC0", 0 }, Zone { "<+0530>-5:30", 5 * 3600 + 30 * 60 },
        Zone { "<-0345>3:45", -(3 * 3600 + 45 * 60) }, Zone { "<+14>-14", 14 * 3600 }),
    [](const ::testing::TestParamInfo<Zone>& info) {
        return "offset" + std::to_string(info.index);
    });
