// The speaker's stream parks its callback in silences: what sounds after a park, and what
// may be done to the speaker while it is parked.
#include "play/audio/sdlspeaker.h"
#include "play/audio/steadyclock.h"
#include "play/audio/streamsource.h"
#include "play/audio/tonegenerator.h"
#include "tests/audio/diskrecording.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using namespace sumstack::audio;
using namespace sumstack::audio::testing;
using namespace std::chrono_literals;

namespace {

// One tone of a sequence: its divisor, the frequency that divisor gives (written out), how
// long it sounds and the silence after it, in milliseconds.
struct SequenceTone {
    uint16_t divisor;
    double hz;
    uint32_t soundMs;
    uint32_t silenceMs;
};

// The stretches of sound in a recording as (first sample, length); silences shorter than
// gap samples (an edge sample of the wave may come out 0) belong to the sound around them.
std::vector<std::pair<size_t, size_t>> Sounds(std::span<const float> samples, size_t gap)
{
    std::vector<std::pair<size_t, size_t>> sounds;
    size_t quiet = gap;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0.0f) {
            ++quiet;
            continue;
        }
        if (quiet >= gap)
            sounds.push_back({ i, 0 });
        sounds.back().second = i + 1 - sounds.back().first;
        quiet = 0;
    }
    return sounds;
}

// Waits (up to 2 s) for the callback to park.
bool WaitForPark(const SdlSpeaker& speaker)
{
    for (int i = 0; i < 200 && !speaker.Parked(); ++i)
        std::this_thread::sleep_for(10ms);
    return speaker.Parked();
}

} // namespace

// Fails when the stream keeps calling back through a silence instead of parking, when a tone
// after a park sounds later than 10 ms after its call (the sample clock not started anew),
// comes out at the wrong pitch or length, or needs the device opened again. The recording
// holds no samples for the time parked, so each silence in it is only the few buffers before
// the park and the latency after the wake-up.
TEST(SdlSpeaker, parksInSilencesAndPlaysEachToneAfterAParkOnTimeAndWhole)
{
    const SequenceTone sequence[] = {
        { 1193, 1000.15, 40, 150 },
        { 2386, 500.08, 30, 200 },
        { 1591, 749.96, 50, 150 },
    };
    const DiskRecording recording("sequence");
    auto speaker = std::make_unique<SdlSpeaker>(5000ms); // parks, never closes in the test
    ASSERT_TRUE(speaker->IsOpen());
    const int rate = speaker->SampleRate();
    const int buffer = speaker->BufferSamples();
    const int64_t latency = speaker->LatencySamples();
    for (const SequenceTone& tone : sequence) {
        ASSERT_TRUE(WaitForPark(*speaker)) << "no park before the tone of " << tone.hz;
        const int64_t rendered = speaker->RenderedSamples();
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(speaker->RenderedSamples(), rendered) << "callbacks while parked";
        const uint32_t tick = SteadyTick(SteadyNow());
        speaker->ProgramAt(tone.divisor, tick);
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
            std::chrono::milliseconds(int64_t { tick } + tone.soundMs)));
        speaker->SilenceAt(tick + tone.soundMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(tone.silenceMs));
        const std::optional<ToneOnset> onset = speaker->TakeOnset();
        ASSERT_TRUE(onset) << "no onset for the tone of " << tone.hz;
        EXPECT_LE(onset->taken - onset->stamp, 10'000'000) << "the tone of " << tone.hz;
    }
    EXPECT_EQ(speaker->Openings(), 1) << "the device was opened again";
    EXPECT_GE(speaker->Parkings(), 3);
    speaker.reset(); // closes the recording

    const std::vector<float> samples = recording.Samples();
    const auto sounds = Sounds(samples, 16);
    ASSERT_EQ(sounds.size(), std::size(sequence));
    for (size_t i = 0; i < sounds.size(); ++i) {
        const auto [first, length] = sounds[i];
        const SequenceTone& tone = sequence[i];
        const double asked = double(tone.soundMs) * rate / 1000.0;
        // Never shorter; the disk driver runs 6.7% fast, which may lengthen it (see above).
        EXPECT_GE(double(length), asked - 2.0) << "tone " << i;
        EXPECT_LE(double(length), asked * 1.07 + 2.0) << "tone " << i;
        const std::optional<double> hz
            = Frequency(std::span(samples).subspan(first, length), DefaultAmplitude, rate);
        ASSERT_TRUE(hz) << "tone " << i;
        EXPECT_NEAR(*hz, tone.hz, tone.hz * 0.01) << "tone " << i;
        for (size_t k = 0; k < 20; ++k)
            ASSERT_FLOAT_EQ(samples[first + k], DefaultAmplitude)
                << "tone " << i << " sample " << k;
        if (i == 0)
            continue;
        const size_t silence = first - (sounds[i - 1].first + sounds[i - 1].second);
        EXPECT_LE(silence, size_t(SdlSpeaker::ParkAfterBuffers * buffer + latency + buffer))
            << "silence before tone " << i << ": the park left a gap or came late";
    }
}

namespace {

// A source that sounds while told to, adding nothing.
class SwitchedSource final : public StreamSource {
public:
    bool MixInto(std::span<float>) override { return sounding.load(); }
    std::atomic<bool> sounding { false };
};

// Runs action on a thread of its own; a call that does not return within 3 s is a deadlock,
// and the test program stops (the thread cannot be joined).
void ReturnsWithin3s(const char* what, const std::function<void()>& action)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> returned = done->get_future();
    std::thread([action, done] {
        action();
        done->set_value();
    }).detach();
    if (returned.wait_for(3s) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return: deadlock\n", what);
        std::_Exit(1);
    }
}

} // namespace

// Fails (the program stops) when swapping the source, destroying the speaker or the close
// after a long rest locks SDL's device while the callback is parked under that lock; and when
// a source that sounds lets the stream park.
TEST(SdlSpeaker, parkedCallbackNeverDeadlocksAndASoundingSourceKeepsTheStreamRunning)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SwitchedSource source;
    {
        SdlSpeaker speaker(5000ms);
        ASSERT_TRUE(speaker.IsOpen());
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource while parked", [&] { speaker.SetSource(&source); });
        ASSERT_TRUE(WaitForPark(speaker)) << "a quiet source kept the stream running";
        source.sounding = true;
        speaker.Wake();
        const int64_t rendered = speaker.RenderedSamples();
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(speaker.Parked()) << "the stream parked while its source sounded";
        EXPECT_GT(speaker.RenderedSamples(), rendered + 4 * speaker.BufferSamples());
        source.sounding = false;
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource(nullptr) while parked", [&] { speaker.SetSource(nullptr); });
        ASSERT_TRUE(WaitForPark(speaker));
    }
    {
        // Closed after its rest while parked, then opened again by a tone, which sounds.
        SdlSpeaker speaker(100ms);
        ASSERT_TRUE(speaker.IsOpen());
        ASSERT_TRUE(WaitForPark(speaker));
        for (int i = 0; i < 200 && !speaker.Resting(); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(speaker.Resting()) << "the parked stream never closed";
        speaker.Program(1193);
        EXPECT_EQ(speaker.Openings(), 2);
        std::this_thread::sleep_for(30ms);
        ASSERT_TRUE(speaker.TakeOnset()) << "the tone after the close did not sound";
        speaker.Silence();
        ASSERT_TRUE(WaitForPark(speaker));
        ReturnsWithin3s("SetSource after reopening", [&] { speaker.SetSource(&source); });
    }
    auto parked = std::make_unique<SdlSpeaker>(5000ms);
    ASSERT_TRUE(parked->IsOpen());
    parked->SetSource(&source);
    ASSERT_TRUE(WaitForPark(*parked));
    ReturnsWithin3s("destroying the speaker while parked", [&] { parked.reset(); });
}
