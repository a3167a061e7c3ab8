// An effect's 1 ms tone steps, played through the real console and the speaker, keep their
// lengths in the output to the sample.
#include "console/qtconsole.h"
#include "engine/core/console.h"
#include "play/audio/sdlspeaker.h"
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

std::vector<float> ReadSamples(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()),
        static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

} // namespace

// Fails when each busy delay counts from the end of the last sleep (so the overshoot of
// every sleep adds up over a sweep), or when the tones are stamped at the moment of the
// call instead of at the delays' deadlines.
TEST(EffectTiming, tenOneMillisecondStepsLastTenMillisecondsToTheSample)
{
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir())
        / ("sumstack-sweep-" + std::to_string(getpid()) + ".f32");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::vector<float> samples;
    int rate = 0;
    {
        audio::SdlSpeaker speaker(150ms);
        ASSERT_TRUE(speaker.IsOpen());
        rate = speaker.SampleRate();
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
        for (int i = 0; i < 500 && !speaker.Resting(); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(speaker.Resting());
        samples = ReadSamples(file);
    }
    std::filesystem::remove(file);
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const std::optional<size_t> first = FirstSound(samples);
    const std::optional<size_t> end = EndOfSound(samples);
    ASSERT_TRUE(first && end);
    EXPECT_EQ(*end - *first, size_t(rate / 100)) << "ten 1 ms steps, in samples";
}
