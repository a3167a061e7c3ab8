#pragma once

#include <cstdint>
#include <span>

namespace sumstack::audio {

// The input clock of the speaker's timer: a divisor d sounds at TimerClock / d Hz.
inline constexpr double TimerClock = 1193181.0;

// Full-scale fraction of the square wave: loud enough to hear, gentle on headphones.
inline constexpr float DefaultAmplitude = 0.2f;

// The speaker's square wave, rendered as float samples. The wave is +amplitude for the
// first half of each period and -amplitude for the second; a sample that contains an edge
// gets the mean of the wave over that sample, so edges fall between samples at their exact
// time and the pitch does not jitter by a sample. Changes take effect at the next sample
// rendered; whoever renders decides where in the stream that is.
//
// Stopping is immediate (no fade): the step to zero is half the size of every edge the wave
// already has, so a fade would not make it quieter.
class ToneGenerator {
public:
    explicit ToneGenerator(int sampleRate, float amplitude = DefaultAmplitude);

    // divisor >= 1. When silent the wave starts at phase 0 (the start of the high half);
    // when sounding only the pitch changes and the wave goes on from where it is.
    void Program(uint32_t divisor);
    void Silence();
    // Program(divisor), or Silence() for divisor 0.
    void Apply(uint32_t divisor);

    void Render(std::span<float> out);

    bool Sounding() const { return m_sounding; }
    // Position within the current period, in periods: 0 <= Phase() < 1.
    double Phase() const { return m_phase; }
    int SampleRate() const { return m_sampleRate; }
    float Amplitude() const { return m_amplitude; }

private:
    int m_sampleRate = 48000;
    float m_amplitude = DefaultAmplitude;
    bool m_sounding = false;
    double m_phase = 0;
    double m_step = 0; // periods per sample
};

} // namespace sumstack::audio
