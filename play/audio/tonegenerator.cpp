#include "play/audio/tonegenerator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace sumstack::audio {

namespace {

    // The integral of the unit square wave from the start of a period to phase p (0 <= p < 1),
    // in periods; it is 0 again after a whole period.
    double SquareIntegral(double p) { return p < 0.5 ? p : 1.0 - p; }

} // namespace

ToneGenerator::ToneGenerator(int sampleRate, float amplitude)
    : m_sampleRate(sampleRate)
    , m_amplitude(amplitude)
{
    assert(sampleRate > 0);
}

void ToneGenerator::Program(uint32_t divisor)
{
    assert(divisor >= 1);
    if (!m_sounding) {
        m_phase = 0;
        m_sounding = true;
    }
    m_step = TimerClock / divisor / m_sampleRate;
}

void ToneGenerator::Silence() { m_sounding = false; }

void ToneGenerator::Apply(uint32_t divisor)
{
    if (divisor == 0)
        Silence();
    else
        Program(divisor);
}

void ToneGenerator::Render(std::span<float> out)
{
    if (!m_sounding) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    const double scale = m_amplitude / m_step;
    for (float& sample : out) {
        double next = m_phase + m_step;
        next -= std::floor(next);
        // Whole periods in between integrate to zero, so the fractional phases suffice.
        sample = static_cast<float>(scale * (SquareIntegral(next) - SquareIntegral(m_phase)));
        m_phase = next;
    }
}

} // namespace sumstack::audio
