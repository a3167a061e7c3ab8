/*
 * Recovers timing and loudness from rendered samples. Edges uses Level to tell full-level samples
 * from the mixed ones between them and works out where inside those the wave changed sides;
 * Frequency needs only the first and last of these times and their count. The other functions
 * ignore the amplitude, and the ones that look for sound treat a sample as silent only if it is
 * exactly zero.
 */
#include "tests/audio/waveanalysis.h"

#include <cmath>

namespace sumstack::audio::testing {

namespace {

    // +1 or -1 for a sample at the wave's full level, 0 for anything else.
    int Level(float sample, float amplitude)
    {
        // Scales with the amplitude, which must be above zero or nothing matches.
        const float tolerance = amplitude * 1e-4f;
        if (std::fabs(sample - amplitude) < tolerance)
            return 1;
        if (std::fabs(sample + amplitude) < tolerance)
            return -1;
        return 0;
    }

} // namespace

std::vector<double> Edges(std::span<const float> samples, float amplitude)
{
    std::vector<double> edges;
    int level = 0;
    size_t levelAt = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0.0f) {
            level = 0;
            continue;
        }
        const int here = Level(samples[i], amplitude);
        if (here == 0)
            continue;
        if (level != 0 && here != level) {
            // The samples in between spend x samples at the new level in all.
            double sum = 0;
            for (size_t j = levelAt + 1; j < i; ++j)
                sum += samples[j] / amplitude;
            const double between = static_cast<double>(i - levelAt - 1);
            // The samples in between sum to here * x + level * (between - x), solved for x. With
            // +1 at 10, 0.5 at 11 and -1 at 12, x is (0.5 - 1) / -2 = 0.25 and the edge lies at
            // 11.75.
            const double x = (sum - level * between) / (here - level);
            edges.push_back(static_cast<double>(i) - x);
        }
        level = here;
        levelAt = i;
    }
    return edges;
}

std::optional<double> Frequency(std::span<const float> samples, float amplitude, int rate)
{
    const std::vector<double> edges = Edges(samples, amplitude);
    if (edges.size() < 3)
        return std::nullopt;
    // Edges 10, 60 and 110 bound two half periods, so a rate of 44100 gives 441 Hz. Silence
    // between edges would lengthen the span and lower the result.
    const double halfPeriods = static_cast<double>(edges.size() - 1);
    return rate * halfPeriods / 2.0 / (edges.back() - edges.front());
}

std::optional<size_t> FirstSound(std::span<const float> samples)
{
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0.0f)
            return i;
    }
    return std::nullopt;
}

std::optional<size_t> EndOfSound(std::span<const float> samples)
{
    for (size_t i = samples.size(); i > 0; --i) {
        if (samples[i - 1] != 0.0f)
            return i;
    }
    return std::nullopt;
}

std::vector<size_t> RunLengths(std::span<const float> samples)
{
    std::vector<size_t> runs;
    const std::optional<size_t> first = FirstSound(samples);
    if (!first)
        return runs;
    bool sounding = true;
    size_t length = 0;
    for (size_t i = *first; i < samples.size(); ++i) {
        if ((samples[i] != 0.0f) != sounding) {
            runs.push_back(length);
            sounding = !sounding;
            length = 0;
        }
        ++length;
    }
    // No change follows the last run, so it is added here; trailing silence counts, and 0, 1, 1, 0
    // gives { 2, 1 }.
    runs.push_back(length);
    return runs;
}

double Rms(std::span<const float> samples)
{
    double sum = 0;
    for (float x : samples)
        sum += double(x) * x;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

} // namespace sumstack::audio::testing
