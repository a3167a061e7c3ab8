// What the background music costs without a window: the time Open takes, the memory the
// SoundFont adds, the processor time of rendering it in the audio callback, and how soon
// Play and Stop change the output, mixed into the speaker's stream and on a stream of its
// own at two period sizes. The speaker runs on SDL's dummy driver (it paces itself like a
// device and plays nothing) unless SDL_AUDIODRIVER says otherwise.
//
//   build/tools/bench/sumstack_music_bench [seconds] [Sumstack.mid] [driver]
//
// driver: the way out of the music's own stream ("file", FluidSynth's file driver into
// /dev/null, when none is given; "pulseaudio" or "alsa" on a machine with a sound server or
// a card; "pcm:pulse" or "pcm:default" for the program's own writer on that ALSA device,
// which keeps its own buffer whatever the period size).

#include "play/audio/sdlspeaker.h"
#include "play/audio/steadyclock.h"
#include "play/audio/streamsource.h"
#include "play/music/fluidmusic.h"
#include "tools/bench/benchsupport.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <thread>

using namespace sumstack;
using namespace std::chrono_literals;

namespace {

double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Stands between the speaker and the music and notes when the callback first renders
// sound after a Play, and silence after a Stop.
struct Watch final : audio::StreamSource {
    music::FluidMusic* music = nullptr;
    std::atomic<int64_t> firstSound { 0 };
    std::atomic<int64_t> firstSilence { 0 };

    bool MixInto(std::span<float> out) override
    {
        const bool sounding = music->MixInto(out);
        std::atomic<int64_t>& mark = sounding ? firstSound : firstSilence;
        int64_t none = 0;
        mark.compare_exchange_strong(none, audio::SteadyNow());
        return sounding;
    }
};

// Keeps the stream open and adds nothing: what the stream costs without the music.
struct KeepOpen final : audio::StreamSource {
    bool MixInto(std::span<float>) override { return true; }
};

// Context switches of the whole process so far (every thread, ended ones too).
long ProcessSwitches()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

double MsSince(int64_t start, int64_t end) { return double(end - start) / 1e6; }

} // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const std::string file = argc > 2 ? argv[2] : music::MusicFileName;
    const std::string driver = argc > 3 ? argv[3] : "file";
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const double rssBefore = ResidentMiB();
    // Closed a second after it parks (not the program's 5 s), so that the waits below of 1.2
    // and 1.5 s find the stream closed, as they measure.
    audio::SdlSpeaker speaker(std::chrono::milliseconds(1000));
    // The first tone of the run starts the audio: the time from the call to the first
    // callback that renders it (its first sample sounds the latency later at the earliest).
    const int64_t firstCall = audio::SteadyNow();
    speaker.Program(1193);
    const double firstToneCallMs = MsSince(firstCall, audio::SteadyNow());
    while (speaker.IsOpen() && speaker.RenderedSamples() == 0)
        std::this_thread::yield();
    const double firstToneMs = MsSince(firstCall, audio::SteadyNow());
    speaker.Silence();
    const double rssSpeaker = ResidentMiB();
    music::FluidMusic music(&speaker, file);
    const int64_t openStart = audio::SteadyNow();
    if (const auto error = music.Open()) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 1;
    }
    const double openMs = MsSince(openStart, audio::SteadyNow());
    const double rssOpen = ResidentMiB();
    Watch watch;
    watch.music = &music;
    speaker.SetSource(&watch);

    std::printf("Background music on the %s speaker (%s)\n", speaker.IsOpen() ? "open" : "closed",
        std::getenv("SDL_AUDIODRIVER"));
    bench::PrintFigure("first tone of the run: the call (starts the audio)", firstToneCallMs, "ms");
    bench::PrintFigure("first tone of the run: call to the first callback", firstToneMs, "ms");
    bench::PrintFigure("Open (file and SoundFont checks), first", openMs, "ms");
    std::vector<double> opens;
    for (int i = 0; i < 9; ++i) {
        music::FluidMusic again(nullptr, file);
        const int64_t start = audio::SteadyNow();
        (void)again.Open();
        opens.push_back(MsSince(start, audio::SteadyNow()));
    }
    const bench::Summary open = bench::Summarise(opens);
    bench::PrintFigure("Open, median of 9 more", open.median, "ms");
    bench::PrintFigure("Open, slowest of 9 more", open.max, "ms");
    bench::PrintFigure("resident memory before the speaker", rssBefore, "MiB");
    bench::PrintFigure("resident memory added by the speaker", rssSpeaker - rssBefore, "MiB");
    bench::PrintFigure("resident memory added by Open", rssOpen - rssSpeaker, "MiB");

    // A tone after a long silence: the stream opens again, and the tone sounds at its usual
    // latency after the call unless opening took longer, then at the first callback.
    std::vector<double> wakes;
    for (int i = 0; i < 9; ++i) {
        std::this_thread::sleep_for(1200ms);
        if (!speaker.Resting())
            continue;
        const int64_t before = speaker.RenderedSamples();
        const int64_t call = audio::SteadyNow();
        speaker.Program(1193);
        while (speaker.RenderedSamples() == before)
            std::this_thread::yield();
        wakes.push_back(MsSince(call, audio::SteadyNow()));
        speaker.Silence();
    }
    const double latencyMs = 1000.0 * double(speaker.LatencySamples()) / speaker.SampleRate();
    const bench::Summary wake = bench::Summarise(wakes);
    bench::PrintFigure(
        "tone after silence: call to the first callback (median)", wake.median, "ms");
    bench::PrintFigure("tone after silence: call to the first callback (max)", wake.max, "ms");
    bench::PrintFigure(
        "tone after silence: call to its first sample (max)", std::max(wake.max, latencyMs), "ms");

    // Play from a resting stream, then a while of music, then Stop.
    std::this_thread::sleep_for(1500ms);
    const bool restedBefore = speaker.Resting();
    const double cpuStart = bench::CpuSeconds();
    const long switchesStart = ProcessSwitches();
    const int64_t playAt = audio::SteadyNow();
    music.Play();
    const double playCallMs = MsSince(playAt, audio::SteadyNow());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double cpu = bench::CpuSeconds() - cpuStart;
    const long switches = ProcessSwitches() - switchesStart;
    const double wall = MsSince(playAt, audio::SteadyNow()) / 1000.0;
    const double rssPlaying = ResidentMiB();
    watch.firstSilence.store(0);
    const int64_t stopAt = audio::SteadyNow();
    music.Stop();
    const double stopCallMs = MsSince(stopAt, audio::SteadyNow());
    std::this_thread::sleep_for(100ms);

    bench::PrintFigure("stream rested before Play", restedBefore ? 1 : 0, "");
    bench::PrintFigure("Play call", playCallMs, "ms");
    bench::PrintFigure("Play to the first rendered music", MsSince(playAt, watch.firstSound), "ms");
    bench::PrintFigure("Stop call", stopCallMs, "ms");
    bench::PrintFigure(
        "Stop to the first silent buffer", MsSince(stopAt, watch.firstSilence), "ms");
    bench::PrintFigure(
        "buffer length", 1000.0 * speaker.BufferSamples() / speaker.SampleRate(), "ms");
    bench::PrintFigure("CPU over wall while the music plays", 100.0 * cpu / wall, "%");
    bench::PrintFigure("context switches while the music plays", double(switches) / wall, "/s");
    bench::PrintFigure("resident memory while playing", rssPlaying, "MiB");

    // The same stream without the music: what the wake-ups of the stream cost by themselves.
    KeepOpen keepOpen;
    speaker.SetSource(&keepOpen);
    speaker.Wake();
    std::this_thread::sleep_for(500ms);
    const double openCpuStart = bench::CpuSeconds();
    const long openSwitchesStart = ProcessSwitches();
    const int64_t openAt = audio::SteadyNow();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double openWall = MsSince(openAt, audio::SteadyNow()) / 1000.0;
    bench::PrintFigure("CPU over wall, the stream open without music",
        100.0 * (bench::CpuSeconds() - openCpuStart) / openWall, "%");
    bench::PrintFigure("context switches, the stream open without music",
        double(ProcessSwitches() - openSwitchesStart) / openWall, "/s");
    speaker.SetSource(nullptr);

    // The music on a stream of its own, by default FluidSynth's file driver writing to
    // /dev/null: it wakes once a period, as a device's driver does; the speaker rests.
    for (const int period : { 2048, 4096 }) {
        const music::MusicRoute route { { driver }, "/dev/null", period, 2 };
        music::FluidMusic own(&speaker, file, music::DefaultSoundFont, route);
        (void)own.Open();
        own.Prepare();
        std::this_thread::sleep_for(1500ms); // the speaker rests
        const std::string label
            = "own stream (" + driver + "), " + std::to_string(period) + " samples: ";
        std::vector<double> plays, stops, closes, restarts;
        std::string carried;
        double ownCpu = 0, ownWall = 0;
        long ownSwitches = 0;
        for (int round = 0; round < 3; ++round) {
            const int64_t at = audio::SteadyNow();
            own.Play();
            plays.push_back(MsSince(at, audio::SteadyNow()));
            carried = own.Stream();
            const double cpuAt = bench::CpuSeconds();
            const long switchesAt = ProcessSwitches();
            const int64_t wallAt = audio::SteadyNow();
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds / 3));
            ownCpu += bench::CpuSeconds() - cpuAt;
            ownSwitches += ProcessSwitches() - switchesAt;
            ownWall += MsSince(wallAt, audio::SteadyNow()) / 1000.0;
            // The piece's restart: the stream stays open.
            const int64_t restartAt = audio::SteadyNow();
            own.Stop();
            own.Rewind();
            own.Play();
            restarts.push_back(MsSince(restartAt, audio::SteadyNow()));
            const int64_t stopAt = audio::SteadyNow();
            own.Stop();
            stops.push_back(MsSince(stopAt, audio::SteadyNow()));
            while (own.StreamOpen())
                std::this_thread::sleep_for(200us);
            closes.push_back(MsSince(stopAt, audio::SteadyNow()));
        }
        bench::PrintFigure(label + "speaker rested throughout", speaker.Resting() ? 1 : 0, "");
        std::printf("%scarried by the stream \"%s\"\n", label.c_str(), carried.c_str());
        bench::PrintFigure(label + "Play call, max of 3", bench::Summarise(plays).max, "ms");
        bench::PrintFigure(label + "Stop call, max of 3", bench::Summarise(stops).max, "ms");
        bench::PrintFigure(label
                + "Stop to the stream closed (what the device held dropped), "
                  "median of 3",
            bench::Summarise(closes).median, "ms");
        bench::PrintFigure(
            label + "Stop to the stream closed, max of 3", bench::Summarise(closes).max, "ms");
        bench::PrintFigure(
            label + "restart (Stop, Rewind, Play), max of 3", bench::Summarise(restarts).max, "ms");
        bench::PrintFigure(label + "CPU over wall while playing", 100.0 * ownCpu / ownWall, "%");
        bench::PrintFigure(
            label + "context switches while playing", double(ownSwitches) / ownWall, "/s");
    }

    // What each synthesizer setting buys: the processor time of rendering the piece
    // offline, in buffers of 256 as the callback does, as percent of one core in real time.
    struct Variant {
        const char* name;
        music::FluidMusic::Synthesis synthesis;
    };
    const Variant variants[] = {
        { "reverb on, 256 voices, 4th-order interpolation", { true, 256, 4 } },
        { "reverb off, 256 voices, 4th-order", { false, 256, 4 } },
        { "reverb off, 64 voices, 4th-order", { false, 64, 4 } },
        { "reverb off, 64 voices, linear (the program's)", {} },
        { "reverb off, 32 voices, linear", { false, 32, 1 } },
        { "reverb off, 64 voices, none", { false, 64, 0 } },
    };
    constexpr double Rendered = 60.0;
    std::printf("rendering %.0f s of the piece offline, median of 3:\n", Rendered);
    for (const Variant& v : variants) {
        std::vector<double> cost;
        for (int round = 0; round < 3; ++round) {
            music::FluidMusic offline(nullptr, file);
            offline.SetSynthesis(v.synthesis);
            (void)offline.Open();
            offline.Play();
            std::vector<float> buffer(256);
            const double start = bench::CpuSeconds();
            for (int n = 0; n < int(Rendered * music::FluidMusic::SampleRate / 256); ++n)
                offline.MixInto(buffer);
            cost.push_back(100.0 * (bench::CpuSeconds() - start) / Rendered);
        }
        bench::PrintFigure(
            std::string("  ") + v.name, bench::Summarise(cost).median, "% of a core");
    }
    return 0;
}
