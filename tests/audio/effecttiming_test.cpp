// An effect's 1 ms tone steps, played through the real console and the speaker, keep their
// lengths in the output to the sample.
#include "console/qtconsole.h"
#include "engine/core/console.h"
#include "play/audio/sdlspeaker.h"
#include "tests/audio/diskrecording.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace sumstack;
using namespace sumstack::audio::testing;
using namespace std::chrono_literals;

namespace {

// One sweep through a fresh speaker writing to a file: the sound's length in samples, the
// rate, and how many of its changes reached the audio callback too late to sound where
// stamped.
struct Sweep {
    size_t length = 0;
    int rate = 0;
    int lateChanges = 0;
};

void PlaySweep(Sweep& sweep)
{
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir())
        / ("sumstack-sweep-" + std::to_string(getpid()) + ".f32");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::vector<float> samples;
    {
        audio::SdlSpeaker speaker(150ms);
        ASSERT_TRUE(speaker.IsOpen());
        sweep.rate = speaker.SampleRate();
        QtConsole device(speaker);
        AppState state;
        state.soundEffectsOn = 1;
        engine::Console console(state, device);
        // The rising sweep of a correct stack: ten steps of 1 ms.
        for (uint16_t hz = 1000; hz < 2000; hz += 100) {
            console.Tone(hz);
            console.BusyDelay(1);
        }
        console.NoSound();
        for (int i = 0; i < 3000 && !speaker.Resting(); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(speaker.Resting());
        sweep.lateChanges = speaker.LateChanges();
        samples = ReadFloats(file);
    }
    std::filesystem::remove(file);
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::optional<size_t> first = FirstSound(samples);
    const std::optional<size_t> end = EndOfSound(samples);
    ASSERT_TRUE(first && end);
    sweep.length = *end - *first;
}

} // namespace

// Fails when each busy delay counts from the end of the last sleep (so the overshoot of
// every sleep adds up over a sweep), when the tones are stamped at the moment of the call
// instead of at the delays' deadlines, or when the time a busy machine keeps the game
// thread off the processor counts as the effect's work.
//
// A change the game thread hands over later than the speaker's latency cannot sound where
// it was stamped, whatever the program does; the speaker counts such changes, and a sweep
// that had one says nothing about the timing under test, so it is played again.
TEST(EffectTiming, tenOneMillisecondStepsLastTenMillisecondsToTheSample)
{
    Sweep sweep;
    int attempts = 0;
    do {
        ++attempts;
        ASSERT_NO_FATAL_FAILURE(PlaySweep(sweep));
    } while (sweep.lateChanges > 0 && attempts < 20);
    ASSERT_EQ(sweep.lateChanges, 0) << "every sweep had a change handed over too late";
    EXPECT_EQ(sweep.length, size_t(sweep.rate / 100)) << "ten 1 ms steps, in samples";
}
