#include "play/audio/tonegenerator.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sumstack::audio;
using namespace sumstack::audio::testing;

namespace {

constexpr int Rate = 48000;
constexpr float A = DefaultAmplitude;

std::vector<float> Render(ToneGenerator& generator, size_t count)
{
    std::vector<float> out(count, 1.0f);
    generator.Render(out);
    return out;
}

uint32_t DivisorFor(unsigned hz) { return static_cast<uint32_t>(TimerClock) / hz; }

} // namespace

class ToneFrequency : public ::testing::TestWithParam<unsigned> { };

// Fails when the wave sounds at another pitch than the timer divisor gives.
TEST_P(ToneFrequency, soundsAtTimerClockOverDivisor)
{
    const uint32_t divisor = DivisorFor(GetParam());
    ToneGenerator generator(Rate);
    generator.Program(divisor);
    const std::vector<float> wave = Render(generator, Rate / 2);

    const std::optional<double> measured = Frequency(wave, A, Rate);
    ASSERT_TRUE(measured);
    const double expected = TimerClock / divisor;
    EXPECT_NEAR(*measured, expected, expected * 0.005);
}

// From the lowest tone the console plays to well above the engine's effects.
INSTANTIATE_TEST_SUITE_P(
    Pitches, ToneFrequency, ::testing::Values(19u, 200u, 380u, 440u, 1000u, 3000u, 10000u));

// Fails when the wave is louder or quieter than a fifth of full scale.
TEST(ToneGenerator, squareWaveOfModerateAmplitude)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(200));
    const std::vector<float> wave = Render(generator, Rate / 10);
    float low = 0, high = 0;
    for (float sample : wave) {
        low = std::min(low, sample);
        high = std::max(high, sample);
    }
    EXPECT_FLOAT_EQ(high, 0.2f);
    EXPECT_FLOAT_EQ(low, -0.2f);
}

// Fails when a tone started from silence does not begin with a whole high half-period.
TEST(ToneGenerator, programWhenSilentStartsAtPhaseZero)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(1000));
    Render(generator, 1000); // somewhere inside a period
    generator.Silence();
    Render(generator, 100);

    generator.Program(DivisorFor(1000));
    EXPECT_EQ(generator.Phase(), 0.0);
    const std::vector<float> wave = Render(generator, 200);
    EXPECT_FLOAT_EQ(wave[0], A);
    const std::vector<double> edges = Edges(wave, A);
    ASSERT_FALSE(edges.empty());
    const double halfPeriod = Rate / (TimerClock / DivisorFor(1000)) / 2;
    EXPECT_NEAR(edges[0], halfPeriod, 0.01);
}

// Fails when a pitch change restarts the wave: the half-period under way must finish at the
// new pitch from the phase already reached, with no extra edge at the change.
TEST(ToneGenerator, pitchChangeKeepsThePhase)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(1000));
    std::vector<float> wave = Render(generator, 12); // a quarter of the way into the period
    const double phase = generator.Phase();
    ASSERT_GT(phase, 0.2);
    ASSERT_LT(phase, 0.3);

    generator.Program(DivisorFor(500));
    const std::vector<float> after = Render(generator, 200);
    wave.insert(wave.end(), after.begin(), after.end());

    const double step = TimerClock / DivisorFor(500) / Rate;
    const double continued = 12 + (0.5 - phase) / step; // about 36
    const double restarted = 12 + 0.5 / step; // about 60
    const std::vector<double> edges = Edges(wave, A);
    ASSERT_FALSE(edges.empty());
    EXPECT_NEAR(edges[0], continued, 0.01) << "a restart would put it at " << restarted;
    for (size_t i = 0; i + 1 < continued; ++i)
        EXPECT_FLOAT_EQ(wave[i], A) << "sample " << i;
}

// Fails when a repeated Program of the sounding pitch starts the period again.
TEST(ToneGenerator, reprogrammingTheSamePitchDoesNotRestart)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(440));
    Render(generator, 30);
    const double phase = generator.Phase();
    generator.Program(DivisorFor(440));
    EXPECT_EQ(generator.Phase(), phase);
}

// Fails when anything sounds after Silence, or when the wave does not stop at once.
TEST(ToneGenerator, silenceAfterSilence)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(700));
    Render(generator, 500);
    generator.Apply(0);
    EXPECT_FALSE(generator.Sounding());
    const std::vector<float> wave = Render(generator, Rate / 10);
    for (float sample : wave)
        ASSERT_EQ(sample, 0.0f);
}

// Fails when a fresh generator makes any sound before it is programmed.
TEST(ToneGenerator, silentUntilProgrammed)
{
    ToneGenerator generator(Rate);
    const std::vector<float> wave = Render(generator, 256);
    EXPECT_FALSE(EndOfSound(wave));
}

// Fails when edges snap to whole samples: at 3 kHz a half-period is 8.05 samples, and each
// edge must lie where the wave's period puts it, or the pitch warbles.
TEST(ToneGenerator, edgesFallAtTheirExactTime)
{
    ToneGenerator generator(Rate);
    generator.Program(DivisorFor(3000));
    const std::vector<float> wave = Render(generator, Rate / 20);
    const double halfPeriod = Rate / (TimerClock / DivisorFor(3000)) / 2;
    const std::vector<double> edges = Edges(wave, A);
    ASSERT_GT(edges.size(), 100u);
    for (size_t k = 0; k < edges.size(); ++k)
        ASSERT_NEAR(edges[k], (k + 1) * halfPeriod, 0.01) << "edge " << k;
}
