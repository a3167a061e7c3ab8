// The music's writer on an ALSA PCM device.
#include "play/audio/quietalsa.h"
#include "play/music/pcmoutput.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace sumstack::music {

namespace {

    // Two periods of a second: the sound server asks for the music about once a second.
    constexpr double PeriodSeconds = 1.0;
    constexpr int Periods = 2;

    // Owns the open handle until destruction. Counts are in frames; Space and Write return ALSA's
    // negative error codes unchanged, and Recover takes such a code.
    class AlsaOutput final : public PcmOutput {
    public:
        AlsaOutput(snd_pcm_t* pcm, int64_t buffer)
            : m_pcm(pcm)
            , m_buffer(buffer)
        {
        }
        ~AlsaOutput() override
        {
            // Up to two seconds of music may still be queued; dropping it ends the sound at once.
            snd_pcm_drop(m_pcm);
            snd_pcm_close(m_pcm);
        }
        AlsaOutput(const AlsaOutput&) = delete;
        AlsaOutput& operator=(const AlsaOutput&) = delete;

        int64_t Buffer() const override { return m_buffer; }
        int64_t Space() override { return snd_pcm_avail_update(m_pcm); }
        // An error counts as nothing held, and so does a negative delay, which ALSA can report
        // after an underrun.
        int64_t Held() override
        {
            snd_pcm_sframes_t delay = 0;
            return snd_pcm_delay(m_pcm, &delay) < 0 ? 0 : std::max<int64_t>(delay, 0);
        }
        int64_t Write(std::span<const int16_t> frames) override
        {
            // The span counts samples, ALSA counts frames: 96000 interleaved stereo samples are
            // 48000 frames.
            return snd_pcm_writei(m_pcm, frames.data(), frames.size() / 2);
        }
        void Drop() override
        {
            snd_pcm_drop(m_pcm);
            // A dropped stream takes no writes until it is prepared again.
            snd_pcm_prepare(m_pcm);
        }
        bool Recover(int error) override { return snd_pcm_recover(m_pcm, error, 1) == 0; }

    private:
        snd_pcm_t* m_pcm;
        int64_t m_buffer;
    };

    bool Configure(snd_pcm_t* pcm, unsigned rate, snd_pcm_uframes_t& buffer)
    {
        snd_pcm_hw_params_t* hw = nullptr;
        if (snd_pcm_hw_params_malloc(&hw) < 0)
            return false;
        // At 48000 Hz this asks for 48000 frames a period and 96000 in the buffer; the "near"
        // calls below replace both with what the device offers.
        auto period = snd_pcm_uframes_t(rate * PeriodSeconds);
        buffer = Periods * period;
        // Each call narrows the choices left in hw, and the first failure skips the rest.
        const bool done = snd_pcm_hw_params_any(pcm, hw) >= 0
            && snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0
            && snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16) >= 0
            && snd_pcm_hw_params_set_channels(pcm, hw, 2) >= 0
            // The synthesizer renders at this rate: ALSA resamples where the card differs.
            && snd_pcm_hw_params_set_rate(pcm, hw, rate, 0) >= 0
            && snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr) >= 0
            && snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) >= 0
            && snd_pcm_hw_params(pcm, hw) >= 0
            && snd_pcm_hw_params_get_buffer_size(hw, &buffer) >= 0;
        snd_pcm_hw_params_free(hw);
        return done && buffer > 0;
    }

} // namespace

std::unique_ptr<PcmOutput> OpenAlsaOutput(const std::string& device, int rate)
{
    // A device that cannot be opened would tell it on the terminal.
    audio::SilenceAlsaMessages();
    snd_pcm_t* pcm = nullptr;
    // Non-blocking: a busy device fails at once, and a write takes only what fits.
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    snd_pcm_uframes_t buffer = 0;
    // Tested before the cast, which would turn a negative rate into a huge one. No AlsaOutput owns
    // the handle yet, so a failure closes it here.
    if (rate <= 0 || !Configure(pcm, unsigned(rate), buffer)) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::make_unique<AlsaOutput>(pcm, int64_t(buffer));
}

} // namespace sumstack::music
