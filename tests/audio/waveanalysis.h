#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sumstack::audio::testing {

// Reads a rendered square wave of the given amplitude back into times.

// The times (in samples, with fractions) of the wave's edges between its high and low
// halves. A sample that holds an edge carries the mean of the wave over it, which tells
// where in the sample the edge lies. Stretches of silence are skipped.
std::vector<double> Edges(std::span<const float> samples, float amplitude);

// The frequency in Hz from the edges of a stretch of wave; nullopt with fewer than 3 edges.
std::optional<double> Frequency(std::span<const float> samples, float amplitude, int rate);

// The first and one past the last non-zero sample; nullopt when all are zero.
std::optional<size_t> FirstSound(std::span<const float> samples);
std::optional<size_t> EndOfSound(std::span<const float> samples);

// The lengths of the alternating runs of sound and silence after the first sound, sound
// first: { sound, silence, sound, ... }.
std::vector<size_t> RunLengths(std::span<const float> samples);

// The root mean square of the samples; 0 for none.
double Rms(std::span<const float> samples);

} // namespace sumstack::audio::testing
