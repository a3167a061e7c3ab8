#include "engine/game/game.h"
#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::testing;

namespace {

using What = RecordingSurface::What;

constexpr Rgb Yellow = Rgb::Hex(0xFFFF00);

Well TopRowWell()
{
    // A 4 in the top row of column 5 on a column of Bricks down to the floor.
    Well well = WellFromPicture({});
    PutColumn(well, 5, "4 B B B B B B B B B B B B B B B B B B");
    return well;
}

Well FloorAtTopWell()
{
    Well well;
    InitWell(well);
    for (int r = 1; r < WellRows; ++r) {
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, r) = { 0, CellKind::Floor };
    }
    return well;
}

// A player who presses a key as soon as the Game Over banner shows.
void PressWhenBannerShows(GameRig& rig)
{
    rig.device.OnMessages([&rig] {
        if (rig.surface.IsVisible(Control::GameOverLabel))
            rig.state.keys.other = 1;
    });
}

// The curtain plates: filled from the top-left corner of the well in the operation's rim.
int CurtainSteps(const GameRig& rig)
{
    const Rgb rim = OperationPlate(rig.state.operation, rig.state.colourScheme).rim;
    int steps = 0;
    for (const auto& f : rig.surface.WellFills())
        steps += f.x0 == 0 && f.y0 == 0 && f.colour == rim;
    return steps;
}

// An empty top row is not the end of the game; a stale exit request is forgotten.
TEST(CheckGameOverTest, freeTopRowGoesOn)
{
    GameRig rig;
    Well well;
    InitWell(well);
    rig.state.exitRequested = 1;
    EXPECT_FALSE(CheckGameOver(rig.engine, well));
    EXPECT_EQ(rig.state.exitRequested, 0);
    EXPECT_TRUE(rig.surface.Events().empty());
    EXPECT_EQ(rig.surface.GameOverMark(), 0);
}

// The whole sequence: the mark and Proceed caption, the Still blinks, the banner, and the
// flags the play window relies on. A fault would leave the play window pausing a finished
// game or the banner unseen.
TEST(CheckGameOverTest, cubeInTopRowRunsTheWholeSequence)
{
    GameRig rig;
    rig.state.musicOn = 1;
    rig.state.paused = 1;
    rig.state.timingDisturbed = 1;
    PressWhenBannerShows(rig);
    EXPECT_TRUE(CheckGameOver(rig.engine, TopRowWell()));

    EXPECT_EQ(rig.surface.GameOverMark(), 3);
    EXPECT_EQ(rig.surface.Caption(Control::PauseButton), "&Proceed");
    EXPECT_EQ(rig.surface.MusicStops(), 1);
    EXPECT_EQ(rig.surface.MusicRewinds(), 1);
    EXPECT_EQ(rig.state.paused, 0);
    EXPECT_EQ(rig.state.timingDisturbed, 0);
    EXPECT_EQ(rig.state.exitRequested, 0);
    EXPECT_EQ(rig.state.keys.other, 1) << "the key that ended the wait stays set";

    const std::vector<std::string> still { "    Still: 0", "    Still: ", "    Still: 0",
        "    Still: ", "    Still: 0", "    Still: ", "    Still: 0" };
    EXPECT_EQ(rig.surface.CaptionsOf(Control::StillPanel), still);
    EXPECT_EQ(CurtainSteps(rig), 9);
    EXPECT_TRUE(rig.surface.IsVisible(Control::GameOverLabel));
    EXPECT_TRUE(rig.surface.IsVisible(Control::PressKeyLabel));
    EXPECT_EQ(rig.surface.Caption(Control::GameOverLabel), "Game Over");
    EXPECT_EQ(rig.surface.Caption(Control::PressKeyLabel), "  Press any key..");
    EXPECT_EQ(rig.surface.FontColourOf(Control::PressKeyLabel), Yellow);
    ASSERT_FALSE(rig.device.Recorder().Events().empty());
    EXPECT_EQ(rig.device.Recorder().Events().back().divisor, 0);
}

// The floor reaching the top row ends the game exactly as a cube there does.
TEST(CheckGameOverTest, floorInTopRowShowsTheSameSequence)
{
    GameRig cube;
    PressWhenBannerShows(cube);
    ASSERT_TRUE(CheckGameOver(cube.engine, TopRowWell()));
    GameRig floor;
    PressWhenBannerShows(floor);
    ASSERT_TRUE(CheckGameOver(floor.engine, FloorAtTopWell()));

    EXPECT_EQ(floor.device.Recorder().Events(), cube.device.Recorder().Events());
    EXPECT_EQ(floor.surface.Events().size(), cube.surface.Events().size());
    EXPECT_EQ(floor.surface.Caption(Control::GameOverLabel), "Game Over");
    EXPECT_EQ(floor.device.Now(), cube.device.Now());
}

struct TuneCase {
    const char* name;
    uint8_t slowMachine;
    std::array<uint32_t, 6> lengths;
};

class GameOverTuneTest : public ::testing::TestWithParam<TuneCase> { };

// The six notes with their lengths and the 8 ms pause after each; only the first note is
// silenced before its pause. A fault changes the tune every player hears.
TEST_P(GameOverTuneTest, playsTheSixNotes)
{
    GameRig rig;
    rig.state.slowMachine = GetParam().slowMachine;
    PressWhenBannerShows(rig);
    ASSERT_TRUE(CheckGameOver(rig.engine, TopRowWell()));

    static constexpr std::array<int, 6> hz { 700, 700, 600, 780, 700, 600 };
    std::vector<ToneEvent> expected;
    uint64_t t = 300; // after the three blinks of the Still panel
    for (size_t i = 0; i < hz.size(); ++i) {
        expected.push_back({ t, Divisor(hz[i]) });
        t += GetParam().lengths[i];
        if (i == 0)
            expected.push_back({ t, 0 });
        t += 8;
    }
    expected.push_back({ t, 0 });
    const auto& events = rig.device.Recorder().Events();
    ASSERT_GE(events.size(), expected.size());
    EXPECT_EQ(std::vector<ToneEvent>(events.begin(), events.begin() + expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Machines, GameOverTuneTest,
    ::testing::Values(TuneCase { "normal", 0, { 120, 120, 120, 120, 300, 420 } },
        TuneCase { "slowMachine", 1, { 100, 100, 100, 100, 180, 300 } }),
    [](const auto& info) { return std::string(info.param.name); });

// The curtain: nine steps of 400 then 396 Hz (17 and 12 ms), then silence and 300 ms.
TEST(GameOverCurtainTest, lowersInNineStepsWithTwoTonesEach)
{
    GameRig rig;
    PressWhenBannerShows(rig);
    ASSERT_TRUE(CheckGameOver(rig.engine, TopRowWell()));
    const auto& events = rig.device.Recorder().Events();
    const size_t tune = 8; // six notes, the silence after the first and the closing one
    ASSERT_GE(events.size(), tune + 18 + 3);
    uint64_t t = events[tune - 1].at;
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(events[tune + 2 * j], (ToneEvent { t, Divisor(400) })) << j;
        EXPECT_EQ(events[tune + 2 * j + 1], (ToneEvent { t + 17, Divisor(396) })) << j;
        t += 29;
    }
    EXPECT_EQ(events[tune + 18], (ToneEvent { t, 0 }));
    EXPECT_EQ(events[tune + 19], (ToneEvent { t, 0 }));
    EXPECT_EQ(events[tune + 20], (ToneEvent { t + 300, 0 }));
}

// On a slow machine each curtain step has one falling tone, 660 down to 340 Hz.
TEST(GameOverCurtainTest, slowMachineFallsOneToneAStep)
{
    GameRig rig;
    rig.state.slowMachine = 1;
    PressWhenBannerShows(rig);
    ASSERT_TRUE(CheckGameOver(rig.engine, TopRowWell()));
    const auto& events = rig.device.Recorder().Events();
    ASSERT_GE(events.size(), 8u + 9u);
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(events[7 + j].divisor, Divisor(700 - 40 * j)) << j;
    EXPECT_EQ(CurtainSteps(rig), 9);
}

// Without sound effects the sequence is silent but keeps its timing.
TEST(CheckGameOverTest, silentWithoutSoundEffectsAtTheSamePace)
{
    GameRig loud;
    PressWhenBannerShows(loud);
    ASSERT_TRUE(CheckGameOver(loud.engine, TopRowWell()));
    GameRig quiet;
    quiet.state.soundEffectsOn = 0;
    PressWhenBannerShows(quiet);
    ASSERT_TRUE(CheckGameOver(quiet.engine, TopRowWell()));
    for (const ToneEvent& e : quiet.device.Recorder().Events())
        EXPECT_EQ(e.divisor, 0);
    EXPECT_EQ(quiet.device.Now(), loud.device.Now());
}

struct DeactivationCase {
    const char* name;
    uint64_t at; // virtual ms at which the play window loses activation
    int notes; // tones of the tune started
    int curtainSteps;
};

class GameOverDeactivationTest : public ::testing::TestWithParam<DeactivationCase> { };

// Switching away stops the sequence at its next check without the banner or the wait for
// a key. A fault would keep the engine blocked after the player has left the window.
TEST_P(GameOverDeactivationTest, stopsAtTheNextCheck)
{
    const DeactivationCase& c = GetParam();
    GameRig rig;
    rig.device.At(c.at, [&rig] {
        rig.state.playWindowDeactivated = 1;
        rig.state.abortGame = 1;
    });
    EXPECT_TRUE(CheckGameOver(rig.engine, TopRowWell()));
    EXPECT_FALSE(rig.surface.IsVisible(Control::GameOverLabel));
    EXPECT_FALSE(rig.surface.IsVisible(Control::PressKeyLabel));
    EXPECT_EQ(CurtainSteps(rig), c.curtainSteps);
    int notes = 0;
    for (const ToneEvent& e : rig.device.Recorder().Events())
        notes += e.divisor != 0 && e.divisor != Divisor(400) && e.divisor != Divisor(396);
    EXPECT_EQ(notes, c.notes);
    if (!rig.device.Recorder().Events().empty()) {
        EXPECT_EQ(rig.device.Recorder().Events().back().divisor, 0) << "the speaker is left on";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, GameOverDeactivationTest,
    ::testing::Values(DeactivationCase { "beforeTheBlinks", 0, 0, 0 },
        DeactivationCase { "duringTheBlinks", 150, 0, 0 },
        DeactivationCase { "duringTheSecondNote", 450, 4, 0 },
        DeactivationCase { "duringTheFifthNote", 900, 6, 0 },
        DeactivationCase { "duringTheCurtain", 1600, 6, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

struct GameOverLanguageCase {
    Language language;
    const char* proceed;
    const char* pressAnyKey;
};

class GameOverLanguageTest : public ::testing::TestWithParam<GameOverLanguageCase> { };

// The Proceed caption and the request for a key in the player's language.
TEST_P(GameOverLanguageTest, speaksTheLanguage)
{
    GameRig rig;
    rig.state.language = GetParam().language;
    PressWhenBannerShows(rig);
    ASSERT_TRUE(CheckGameOver(rig.engine, TopRowWell()));
    EXPECT_EQ(rig.surface.Caption(Control::PauseButton), GetParam().proceed);
    EXPECT_EQ(rig.surface.Caption(Control::PressKeyLabel), GetParam().pressAnyKey);
    EXPECT_EQ(rig.surface.Caption(Control::GameOverLabel), "Game Over");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameOverLanguageTest,
    ::testing::Values(GameOverLanguageCase { Language::English, "&Proceed", "  Press any key.." },
        GameOverLanguageCase { Language::Spanish, "&Seguir", "  Pulsa una tecla.." },
        GameOverLanguageCase { Language::Dutch, "&Doorgaan", "  Druk op een toets.." },
        GameOverLanguageCase { Language::Frisian, "&Trochgean", "  Druk op in toets.." }));

struct BannerCase {
    ColourScheme scheme;
    Rgb alarm;
};

class PressAnyKeyTest : public ::testing::TestWithParam<BannerCase> { };

// The banner turns yellow and orange (red in the simple scheme) every 0.4 s until an exit
// is requested; it waits without a key for as long as it takes.
TEST_P(PressAnyKeyTest, blinksUntilExitIsRequested)
{
    GameRig rig;
    rig.state.colourScheme = GetParam().scheme;
    rig.device.At(2000, [&rig] { rig.state.exitRequested = 1; });
    PressAnyKey(rig.engine);
    // The request arrives while the key check handles messages; the next check sees it.
    EXPECT_EQ(rig.device.Now(), 2100u);
    std::vector<Rgb> colours;
    for (const auto& e : rig.surface.Events()) {
        if (e.control == Control::GameOverLabel && e.what == What::FontColour)
            colours.push_back(e.colour);
    }
    const std::vector<Rgb> expected { Yellow, GetParam().alarm, Yellow, GetParam().alarm, Yellow,
        GetParam().alarm };
    EXPECT_EQ(colours, expected);
    EXPECT_EQ(rig.surface.Caption(Control::GameOverLabel), "Game Over");
}

INSTANTIATE_TEST_SUITE_P(Schemes, PressAnyKeyTest,
    ::testing::Values(BannerCase { ColourScheme::Simple, Rgb::Hex(0xFF0000) },
        BannerCase { ColourScheme::Sophisticated, Rgb::Hex(0xFF9C39) }));

// A key ends the wait at the next 100 ms check and is left for the play window to clear.
TEST(PressAnyKeyTest, keyEndsTheWaitAndStaysSet)
{
    GameRig rig;
    rig.device.At(250, [&rig] { rig.state.keys.left = 1; });
    PressAnyKey(rig.engine);
    EXPECT_EQ(rig.device.Now(), 300u);
    EXPECT_EQ(rig.state.keys.left, 1);
}

} // namespace
