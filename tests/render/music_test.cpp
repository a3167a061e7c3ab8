// The background music is started again about every 290 seconds while cubes are drawn.
#include "tests/render/renderfixture.h"

namespace sumstack {
namespace {

    using testing::MusicCall;

    // The clock values are hour, minute, second and a finer fraction. The tests count the whole
    // seconds from start to now, so 10:00:00 to 10:04:50 is 290 and 10:04:51 is 291.
    struct MusicCase {
        const char* name;
        ClockReading start; // MusicStartTime
        TimeOfDay now;
        bool restarts;
        // The minute may pass 59, because a restart leaves the hour as it was: 11:02:51 against
        // the stored hour 10 becomes 62:51. One second later, "afterRestartPastTheHour" must read
        // that back as 11:02:51, or the piece would be cut off at once.
        uint16_t minute, second; // MusicStartTime afterwards
    };

    class MusicRestart : public ::testing::TestWithParam<MusicCase> { };

    // Too early a restart cuts the piece off; none at all leaves the game silent.
    TEST_P(MusicRestart, restartsOnlyAfter290Seconds)
    {
        const MusicCase& c = GetParam();
        RenderSetup s(Large768, ColourScheme::Simple, 1.0, c.now);
        s.state.musicStartTime = c.start;
        s.render->RestartMusicIfDue();
        if (c.restarts) {
            // Comparing the whole list pins the order as well as the calls: stop, rewind, then
            // play, with nothing before, between or after.
            const std::vector<MusicCall> expected { MusicCall::Stop, MusicCall::Rewind,
                MusicCall::Play };
            EXPECT_EQ(s.surface->MusicCalls(), expected);
        } else {
            EXPECT_TRUE(s.surface->MusicCalls().empty());
        }
        EXPECT_EQ(s.state.musicStartTime.hour, c.start.hour); // a restart keeps the hour
        EXPECT_EQ(s.state.musicStartTime.minute, c.minute);
        EXPECT_EQ(s.state.musicStartTime.second, c.second);
    }

    // The names become part of the test names, so they must be unique and free of blanks. A start
    // later than the clock counts as due, as "clockWentBack" shows.
    INSTANTIATE_TEST_SUITE_P(All, MusicRestart,
        ::testing::Values(MusicCase { "at290", { 10, 0, 0, 0 }, { 10, 4, 50, 0 }, false, 0, 0 },
            MusicCase { "at291", { 10, 0, 0, 0 }, { 10, 4, 51, 0 }, true, 4, 51 },
            MusicCase { "hundredthsIgnored", { 10, 0, 0, 99 }, { 10, 4, 50, 999 }, false, 0, 0 },
            MusicCase {
                "hourChangeIsNotARestart", { 10, 58, 0, 0 }, { 11, 0, 5, 0 }, false, 58, 0 },
            MusicCase { "acrossTheHourAt290", { 10, 58, 0, 0 }, { 11, 2, 50, 0 }, false, 58, 0 },
            MusicCase { "acrossTheHourAt291", { 10, 58, 0, 0 }, { 11, 2, 51, 0 }, true, 62, 51 },
            MusicCase {
                "afterRestartPastTheHour", { 10, 62, 51, 0 }, { 11, 2, 52, 0 }, false, 62, 51 },
            MusicCase { "clockWentBack", { 10, 30, 0, 0 }, { 10, 29, 0, 0 }, true, 29, 0 }),
        [](const auto& info) { return std::string(info.param.name); });

    // A game from 10:58 to 11:04 restarts the piece once, at 11:02:51, and not at 11:00.
    TEST(Music, gameAcrossTheHourRestartsOnce)
    {
        RenderSetup s(Large768, ColourScheme::Simple, 1.0, { 10, 58, 0, 0 });
        s.state.musicOn = 1;
        s.state.musicStartTime = { 10, 58, 0, 0 };
        // The last cube is drawn at second 359. The restart falls at second 291, which leaves 68
        // seconds, too few for another.
        for (int second = 0; second < 6 * 60; ++second) {
            s.render->DrawCube(3, CellKind::MultipleOf3, 5, 1 + second % 19);
            s.device.SleepUntil(s.device.TickCount() + 1000);
        }
        EXPECT_EQ(s.surface->MusicCount(MusicCall::Play), 1);
        EXPECT_EQ(s.state.musicStartTime.minute, 62);
        EXPECT_EQ(s.state.musicStartTime.second, 51);
    }

    // With the music off the cubes never touch the music.
    TEST(Music, drawCubeLeavesMusicAloneWhenOff)
    {
        // The clock stands 600 seconds past the start time, so a restart is overdue and musicOn
        // alone holds it back.
        RenderSetup s(Large768, ColourScheme::Simple, 1.0, { 10, 10, 0, 0 });
        s.state.musicOn = 0;
        s.state.musicStartTime = { 10, 0, 0, 0 };
        s.render->DrawCube(3, CellKind::MultipleOf3, 5, 1);
        EXPECT_TRUE(s.surface->MusicCalls().empty());
        // The same draw with the music on must play. This shows that the silence came from the
        // flag, and that the draw before it did not move the start time on.
        s.state.musicOn = 1;
        s.render->DrawCube(3, CellKind::MultipleOf3, 5, 1);
        EXPECT_EQ(s.surface->MusicCount(MusicCall::Play), 1);
    }

} // namespace
} // namespace sumstack
