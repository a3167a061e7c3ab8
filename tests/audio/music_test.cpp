// The music player rendered offline: what Play, Stop and Rewind do to the sound, the mix
// with the tones, and the errors of Open.
#include "play/audio/sdlspeaker.h"
#include "play/audio/tonegenerator.h"
#include "play/music/fluidmusic.h"
#include "tests/audio/midibytes.h"
#include "tests/audio/piece.h"
#include "tests/audio/waveanalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

using namespace sumstack;
using sumstack::audio::testing::Piece;
using sumstack::audio::testing::Rms;
using namespace sumstack::music;
using Bytes = sumstack::music::testing::MidiBytes;
using sumstack::music::testing::LoudEvents;
using sumstack::music::testing::OneNote;

namespace {

constexpr size_t Rate = FluidMusic::SampleRate;
constexpr size_t Buffer = 256;

// Renders seconds of the music as the audio callback would, in buffers of 256.
std::vector<float> Render(FluidMusic& music, double seconds, bool* sounded = nullptr)
{
    std::vector<float> out(size_t(seconds * Rate));
    for (size_t at = 0; at < out.size(); at += Buffer) {
        const bool sounding
            = music.MixInto(std::span(out).subspan(at, std::min(Buffer, out.size() - at)));
        if (sounded)
            *sounded = *sounded || sounding;
    }
    return out;
}

float Peak(std::span<const float> s)
{
    float peak = 0;
    for (float x : s)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

// A scratch file that goes away with the test.
struct ScratchFile {
    std::filesystem::path path;
    ScratchFile(const std::string& name, const std::vector<uint8_t>& bytes)
        : path(
            std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + "-" + name))
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~ScratchFile() { std::filesystem::remove(path); }
};

struct Opened {
    FluidMusic music;
    explicit Opened(const std::string& file = Piece)
        : music(nullptr, file)
    {
        const auto error = music.Open();
        EXPECT_FALSE(error) << error->message;
    }
};

} // namespace

// Fails when the music sounds before Play, does not sound after it, or is still heard in
// the buffer after Stop (notes left hanging, or a reverb tail).
TEST(Music, energyFollowsPlayAndStopSilencesWithinOneBuffer)
{
    Opened o;
    bool sounded = false;
    EXPECT_EQ(Peak(Render(o.music, 0.5, &sounded)), 0.0f);
    EXPECT_FALSE(sounded) << "a music that does not play must let the stream rest";

    o.music.Play();
    const std::vector<float> playing = Render(o.music, 3.0);
    EXPECT_GT(Rms(std::span(playing).subspan(Rate)), 0.01) << "the piece is not heard";

    o.music.Stop();
    sounded = false;
    const std::vector<float> first = Render(o.music, double(Buffer) / Rate, &sounded);
    EXPECT_EQ(Peak(first), 0.0f);
    EXPECT_FALSE(sounded);
    EXPECT_EQ(Peak(Render(o.music, 1.0)), 0.0f);

    // Play goes on from where Stop left the piece.
    const int stoppedAt = o.music.Position();
    o.music.Play();
    Render(o.music, 0.5);
    EXPECT_GT(o.music.Position(), stoppedAt);
}

// Fails when Open already makes the synthesizer (the start-up would pay for it), or when the
// first buffer after Play is silent, whether the music was prepared when it was switched on
// or is prepared by the Play itself.
TEST(Music, openOnlyChecksAndTheFirstBufferAfterPlaySounds)
{
    ScratchFile file("at-once.mid", Bytes().Header(0, 1).Track(OneNote).bytes); // a note at tick 0
    for (const bool preparedFirst : { true, false }) {
        SCOPED_TRACE(preparedFirst ? "prepared when switched on" : "prepared by Play");
        Opened o(file.path.string());
        EXPECT_FALSE(o.music.Prepared());
        if (preparedFirst) {
            o.music.Prepare();
            EXPECT_TRUE(o.music.Prepared());
        }
        o.music.Play();
        EXPECT_TRUE(o.music.Prepared());
        std::vector<float> first(Buffer, 0.0f);
        EXPECT_TRUE(o.music.MixInto(first));
        EXPECT_GT(Peak(first), 0.001f) << "the piece's first note is not in the first buffer";
    }
}

// Fails when a SoundFont that looks right at start-up but is damaged inside crashes the
// player or makes it pretend to play: the music stays silent and lets the stream rest.
TEST(Music, aSoundFontDamagedInsideLeavesTheMusicSilent)
{
    std::vector<uint8_t> font = { 'R', 'I', 'F', 'F', 200, 0, 0, 0, 's', 'f', 'b', 'k' };
    font.resize(64, 0x55);
    ScratchFile damaged("inside.sf2", font);
    FluidMusic music(nullptr, Piece, damaged.path.string());
    ASSERT_FALSE(music.Open()) << "the header is a SoundFont's";
    music.Prepare();
    EXPECT_FALSE(music.Prepared());
    music.Play();
    bool sounded = false;
    EXPECT_EQ(Peak(Render(music, 0.2, &sounded)), 0.0f);
    EXPECT_FALSE(sounded);
    music.Stop();
    music.Rewind();
}

// Fails when Rewind does not bring the piece back to its start, or when Stop leaves the
// synthesizer in a state that a fresh start would not have.
TEST(Music, rewindThenPlaySoundsLikeAFreshStart)
{
    Opened fresh;
    fresh.music.Play();
    const std::vector<float> expected = Render(fresh.music, 1.0);

    Opened used;
    used.music.Play();
    Render(used.music, 7.0);
    used.music.Stop();
    used.music.Rewind();
    used.music.Play();
    const std::vector<float> again = Render(used.music, 1.0);

    std::vector<float> difference(expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        difference[i] = again[i] - expected[i];
    ASSERT_GT(Rms(expected), 0.005);
    // The same notes at the same samples: what is left is the synthesizer's own rounding
    // (a start shifted by 32 samples leaves more than half of the signal).
    EXPECT_LT(Rms(difference), 0.05 * Rms(expected));
}

// Fails when the piece, once played to its end, does not start again on Play.
TEST(Music, playAtTheEndStartsFromTheBeginning)
{
    ScratchFile file("short.mid", Bytes().Header(0, 1).Track(OneNote).bytes);
    Opened o(file.path.string());
    o.music.Play();
    Render(o.music, 1.0); // the note lasts a quarter, 0.25 s
    o.music.Stop();
    o.music.Play();
    const std::vector<float> again = Render(o.music, 0.2);
    EXPECT_GT(Rms(again), 0.001) << "nothing played after the end";
}

// Fails when a full tone over the loudest music clips, or when either is missing from the
// mix; the tones keep their own level.
TEST(Music, tonesOverLoudMusicNeverClip)
{
    ScratchFile file("loud.mid", Bytes().Header(0, 1).Track(LoudEvents()).bytes);
    Opened o(file.path.string());
    o.music.Play();
    audio::ToneGenerator tone { int(Rate) };
    tone.Program(1193);
    std::vector<float> mix(Rate * 2);
    std::vector<float> tones(mix.size());
    for (size_t at = 0; at < mix.size(); at += Buffer) {
        const auto out = std::span(mix).subspan(at, Buffer);
        tone.Render(out);
        std::copy(out.begin(), out.end(), tones.begin() + long(at));
        o.music.MixInto(out);
    }
    EXPECT_LT(Peak(mix), 1.0f);
    EXPECT_EQ(Peak(tones), audio::DefaultAmplitude);
    std::vector<float> music(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        music[i] = mix[i] - tones[i];
    EXPECT_GT(Rms(music), 0.05) << "the loud music is missing from the mix";
    EXPECT_LE(Peak(music), FluidMusic::MusicCeiling);
}

namespace {

struct OpenCase {
    const char* name;
    std::vector<uint8_t> file; // empty: no file at all
    const char* soundFont;
    std::vector<std::string> words; // what the one-line message names
};

std::ostream& operator<<(std::ostream& os, const OpenCase& c) { return os << c.name; }

class MusicOpen : public ::testing::TestWithParam<OpenCase> { };

} // namespace

// Fails when a bad file or SoundFont opens, crashes, or gives a message that does not name
// the file and its fault on one line.
TEST_P(MusicOpen, failsWithOneLineNamingTheFileAndCause)
{
    const OpenCase& c = GetParam();
    ScratchFile font("font.sf2", { 'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't' });
    const std::string soundFont
        = c.soundFont == std::string("bad") ? font.path.string() : std::string(c.soundFont);
    std::optional<ScratchFile> file;
    std::string path = "/nonexistent/Sumstack.mid";
    if (!c.file.empty()) {
        file.emplace("Sumstack.mid", c.file);
        path = file->path.string();
    }
    FluidMusic music(nullptr, path, soundFont);
    const std::optional<music::MusicError> error = music.Open();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message.find('\n'), std::string::npos);
    for (const std::string& word : c.words)
        EXPECT_NE(error->message.find(word == "FONT" ? soundFont : word), std::string::npos)
            << error->message << " lacks " << word;
    music.Play(); // a failed Open leaves a player that does nothing
    music.Stop();
    music.Rewind();
}

INSTANTIATE_TEST_SUITE_P(Errors, MusicOpen,
    ::testing::Values(
        OpenCase { "missingFile", {}, DefaultSoundFont, { "Sumstack.mid", "No such file" } },
        OpenCase { "notMidi", { 'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!' },
            DefaultSoundFont, { "Sumstack.mid", "not a standard MIDI file", "MIDI header" } },
        OpenCase { "trackPastEnd", Bytes().Header(0, 1).Track(OneNote, 4000).bytes,
            DefaultSoundFont, { "Sumstack.mid", "runs past the end" } },
        OpenCase { "missingSoundFont", Bytes().Header(0, 1).Track(OneNote).bytes,
            "/nonexistent/TimGM6mb.sf2", { "FONT", "No such file" } },
        OpenCase { "damagedSoundFont", Bytes().Header(0, 1).Track(OneNote).bytes, "bad",
            { "FONT", "damaged" } }),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct MixCase {
    const char* name;
    MusicRoute route;
};

std::ostream& operator<<(std::ostream& os, const MixCase& c) { return os << c.name; }

class MusicMix : public ::testing::TestWithParam<MixCase> { };

} // namespace

// Fails when Play does not start a resting stream, the music does not reach the device, or
// the stream keeps running after Stop; with no driver to try, and when none of the route's
// drivers opens.
TEST_P(MusicMix, playWakesTheSpeakerAndStopLetsItRest)
{
    const std::filesystem::path out
        = std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + "-music.f32");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        audio::SdlSpeaker speaker(std::chrono::milliseconds(100));
        ASSERT_TRUE(speaker.IsOpen());
        FluidMusic music(&speaker, Piece, DefaultSoundFont, GetParam().route);
        ASSERT_FALSE(music.Open());
        auto waitForRest = [&] {
            for (int i = 0; i < 300 && !speaker.Resting(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return speaker.Resting();
        };
        ASSERT_TRUE(waitForRest());
        music.Play();
        EXPECT_EQ(music.Stream(), SpeakerStream);
        EXPECT_FALSE(speaker.Resting());
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        EXPECT_FALSE(speaker.Resting()) << "the stream rested while the music played";
        music.Stop();
        ASSERT_TRUE(waitForRest());
    }
    std::ifstream file(out, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(out) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 4));
    std::filesystem::remove(out);
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_GT(samples.size(), Rate * 2);
    EXPECT_GT(Rms(std::span(samples).subspan(Rate, Rate)), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Routes, MusicMix,
    ::testing::Values(MixCase { "speakerOnly", {} },
        MixCase { "noDriverOpens", { { "no-such-driver", "neither-this-one" }, "", 2048, 2 } }),
    [](const auto& info) { return std::string(info.param.name); });
