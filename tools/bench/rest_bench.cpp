// What the game costs while it waits for the player, and in play: processor time over wall
// time and context switches per second of the whole process (every thread, ended ones
// included), with the real play window, the real console and the speaker on SDL audio. The
// phases of one round:
//   play           a game at level 20, a player pressing keys (a steered cube every 60 ms
//                  at most)
//   play, 0.5 s    the same game with a key every 0.5 s (where the cube needs no steering,
//                  a step aside), as a player who takes their time
//   paused         the same game paused (the Pause button)
//   game over      the "press any key" wait after the game ends
// Each phase is measured for the given seconds after a settling time; the figures are the
// medians of the rounds. The processor time is given twice, as the process reads it
// (getrusage) and as an outside observer does (/proc/<pid>/stat), and the switches as the
// kernel counts them for the whole process beside the sum over the live threads; the threads
// that woke are listed. In the play phases: the time from a drop key to the first sample of
// the tone of its landing (the landing's tone call to that sample beside it), and the memory.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/bench/sumstack_rest_bench [seconds]
//       [rounds] [music [rich]]
// Run it in a complete run folder (the data file and Sumstack.mid, as build/run holds).
// With "music" the piece plays during the play phases, as with MusicOn 1, and is stopped and
// rewound at the pause and the game's end. SDL_AUDIODRIVER defaults to "dummy", which paces
// itself like a sound card and queues nothing after the callback. If the game under it stops
// before the rounds are over, the benchmark says so and exits 1.

#include "app/desktop.h"
#include "app/session.h"
#include "app/sessionbus.h"
#include "console/qtconsole.h"
#include "engine/core/console.h"
#include "engine/game/game.h"
#include "play/audio/sdlspeaker.h"
#include "play/audio/steadyclock.h"
#include "play/music/fluidmusic.h"
#include "play/playwindow.h"
#include "tools/bench/benchsupport.h"
#include "tools/bench/processcounters.h"
#include "tools/harness/autoplayer.h"
#include "tools/harness/harnessconsole.h"

#include <QApplication>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace std::chrono_literals;

namespace {

enum class Phase { Play, Paused, GameOver, Done };

constexpr uint64_t QuickKeysMs = 60;
constexpr uint64_t SlowKeysMs = 500;

// "Rss" or "Pss" of the whole process (/proc/self/smaps_rollup), in MiB.
double SmapsMiB(const std::string& field)
{
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    return -1;
}

struct Figures {
    std::vector<double> cpu, procCpu, switches, processSwitches, keys;
};

// A drop key and the tone of its landing: key -> first sample, tone call -> first sample.
struct KeyTones {
    std::vector<double> keyToSample, callToSample;
};

} // namespace

int main(int argc, char* argv[])
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sumstack::app::SendWindowPicturesOverTheConnection(); // as the program does
    // The music on a stream of its own that plays nothing: the program's writer on ALSA's
    // null device, fed in real time, unless the variable says otherwise ("speaker": mixed
    // into the speaker's stream).
    setenv(music::RouteVariable, "pcm:null", 0);
    QApplication app(argc, argv);
    // As the program does: on a bare display with no session bus, the first tone starts none.
    sumstack::app::LeaveAbsentSessionBusAlone();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool withMusic = argc > 3 && std::string(argv[3]) == "music";
    // "rich": the synthesizer as FluidSynth sets it up by default (reverb, 256 voices,
    // 4th-order interpolation), to see what the program's lighter settings buy.
    const bool richSynthesis = argc > 4 && std::string(argv[4]) == "rich";

    audio::SdlSpeaker speaker;
    music::FluidMusic music(
        &speaker, music::MusicFileName, music::DefaultSoundFont, music::RouteFromEnvironment());
    if (richSynthesis)
        music.SetSynthesis({ true, 256, 4 });
    if (withMusic) {
        if (const auto error = music.Open()) {
            std::fprintf(stderr, "%s\n", error->message.c_str());
            return 1;
        }
    }
    auto stopMusic = [&] {
        music.Stop();
        music.Rewind();
    };
    // The audio starts before the rounds, as the program's first jingle starts it before a
    // game: the first start of SDL's audio (about 17 ms here) is no tone of the play phases.
    speaker.Start();
    QtConsole real(speaker);
    harness::HarnessConsole device(real, false);
    app::Session session(app::Session::Devices { &device, &music, {}, {} });
    session.BuildWindows();
    AppState& state = session.State();
    state.operation = Operation::Adding;
    state.screenClass = { 768, 1024 };
    state.screenMode = ScreenMode::Full;
    state.soundEffectsOn = 1;
    Engine& engine = session.GetEngine();
    Console& console = session.GetConsole();
    PlayWindow& window = session.Play();
    PlayPanels& panels = window.EnginePanels();
    harness::AutoPlayer player(
        engine, [&] { return device.NowMs(); }, 60);
    player.DropFromRow(12);

    std::atomic<Phase> phase { Phase::Play };
    std::atomic<uint64_t> keyInterval { QuickKeysMs };
    std::atomic<bool> measuring { false };
    std::atomic<int> presses { 0 };
    int64_t lastDrop = 0;
    bool wiggleLeft = true; // steady ns of the last drop key not matched to a tone yet
    std::map<uint64_t, KeyTones> keyTones;
    std::atomic<bool> pauseAsked { false };
    device.OnMessages([&] {
        switch (phase.load()) {
        case Phase::Play:
            if (panels.GameOverMark() == 3) {
                player.Press(key::Other); // leave the last round's key wait: a new game
                break;
            }
            if (withMusic && !music.Playing())
                music.Play();
            player.SetInterval(keyInterval.load());
            {
                const int before = player.Presses();
                player.Steer();
                // A key every 0.5 s: where the player has nothing to steer, a step aside
                // (the next key steers back).
                if (keyInterval.load() == SlowKeysMs && player.Presses() == before
                    && player.Press(wiggleLeft ? key::Left : key::Right))
                    wiggleLeft = !wiggleLeft;
                presses = player.Presses();
                if (player.Presses() != before && player.LastKey() == key::Drop)
                    lastDrop = audio::SteadyNow();
            }
            while (const auto onset = speaker.TakeOnset()) {
                if (!measuring)
                    continue;
                KeyTones& k = keyTones[keyInterval.load()];
                k.callToSample.push_back(double(onset->taken - onset->stamp) / 1e6);
                // The landing's tone follows its drop key within the step.
                if (lastDrop != 0 && onset->stamp >= lastDrop
                    && onset->stamp - lastDrop < 200'000'000)
                    k.keyToSample.push_back(double(onset->taken - lastDrop) / 1e6);
                lastDrop = 0;
            }
            break;
        case Phase::Paused:
            stopMusic();
            if (pauseAsked.exchange(false))
                window.TogglePause();
            break;
        case Phase::GameOver:
            stopMusic();
            if (state.paused)
                window.TogglePause();
            if (panels.GameOverMark() == 0)
                player.Press(key::Drop); // every cube dropped at once: the well fills
            else
                state.keys.Clear(); // a drop still unread would end the key wait at once
            break;
        case Phase::Done:
            if (panels.GameOverMark() == 3)
                player.Press(key::Other);
            else
                state.abortGame = 1;
            break;
        }
    });
    console.SetFocusHook([&] { window.FocusHolder(); });

    std::map<std::string, Figures> figures;
    std::map<std::string, std::map<std::string, double>> restWakers;
    std::map<std::string, std::map<std::string, double>> threadCpu; // % of a core, /proc
    auto wake = [&] {
        QMetaObject::invokeMethod(
            &window, [] {}, Qt::QueuedConnection);
    };
    std::map<std::string, std::vector<double>> rss, pss;
    std::atomic<bool> gameRunning { true };
    auto measure = [&](const std::string& name) {
        const int pressesBefore = presses.load();
        const bench::Counters before = bench::ReadCounters();
        const bench::Counters procBefore = bench::ReadCounters(getpid());
        measuring = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        measuring = false;
        const bench::Counters procAfter = bench::ReadCounters(getpid());
        const bench::Counters after = bench::ReadCounters();
        figures[name].keys.push_back(double(presses.load() - pressesBefore) / seconds);
        rss[name].push_back(SmapsMiB("Rss"));
        pss[name].push_back(SmapsMiB("Pss"));
        const double wall = after.wall - before.wall;
        figures[name].cpu.push_back(100.0 * (after.cpu - before.cpu) / wall);
        figures[name].procCpu.push_back(
            100.0 * (procAfter.cpu - procBefore.cpu) / (procAfter.wall - procBefore.wall));
        figures[name].switches.push_back(double(bench::SwitchesBetween(before, after)) / wall);
        for (const auto& [thread, n] : bench::SwitchesByThread(before, after))
            restWakers[name][thread] += double(n) / wall / rounds;
        for (const auto& [thread, cpu] : bench::CpuByThread(procBefore, procAfter))
            threadCpu[name][thread] += 100.0 * cpu / wall / rounds;
        // Beside the threads alive at both readings: the whole process as the kernel counts
        // it, threads that ended meanwhile included (a resting stream's audio thread ends
        // and a new one starts at the next tone), less the benchmark's own thread.
        figures[name].processSwitches.push_back(double((after.processSwitches - after.ownSwitches)
                                                    - (before.processSwitches - before.ownSwitches))
            / wall);
    };

    // Fails loudly: a game that stops answering makes no figures.
    auto waitFor = [&](const std::function<bool()>& done, const char* what) {
        for (int i = 0; !done(); ++i) {
            if (i == 600 || !gameRunning) {
                std::fprintf(stderr, "sumstack_rest_bench: %s\n", what);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(100ms);
        }
    };
    std::thread controller([&] {
        pthread_setname_np(pthread_self(), "bench"); // apart from the game's thread
        for (int round = 0; round < rounds; ++round) {
            keyInterval = QuickKeysMs;
            phase = Phase::Play;
            wake();
            std::this_thread::sleep_for(2s);
            measure("play");
            keyInterval = SlowKeysMs;
            std::this_thread::sleep_for(2s);
            measure("play, 0.5 s");
            phase = Phase::Paused;
            pauseAsked = true;
            wake();
            std::this_thread::sleep_for(2s); // the stream parks after a few buffers of silence
            measure("paused");
            phase = Phase::GameOver;
            wake();
            // Past the closing tune and curtain: the stream parks (later closes) in the key
            // wait.
            waitFor([&] { return panels.GameOverMark() == 3; }, "the game never ended");
            std::this_thread::sleep_for(1s);
            waitFor([&] { return speaker.Parked() || speaker.Resting(); },
                "the stream never came to rest after the game");
            std::this_thread::sleep_for(1s);
            measure("game over");
        }
        phase = Phase::Done;
        wake();
    });

    window.SetGameRunner([&] {
        while (phase != Phase::Done) {
            state.level = 20;
            panels.SetGameOverMark(0);
            RunGame(engine);
        }
    });
    window.SetHighScoreHook([] { QCoreApplication::exit(0); });
    window.LayOutPlayWindow();
    window.show();
    app.exec();
    gameRunning = false;
    if (phase != Phase::Done) {
        std::fprintf(stderr, "sumstack_rest_bench: the game stopped before the rounds were over\n");
        std::_Exit(1);
    }
    controller.join();

    std::printf("The real play window at 1024x768, speaker %s (%s), music %s (%s=%s); %d "
                "round(s) of %.0f s\n",
        speaker.IsOpen() ? "open" : "closed", std::getenv("SDL_AUDIODRIVER"),
        withMusic ? "on" : "off", music::RouteVariable, std::getenv(music::RouteVariable), rounds,
        seconds);
    for (const char* name : { "play", "play, 0.5 s", "paused", "game over" }) {
        const Figures& f = figures[name];
        bench::PrintFigure(
            std::string(name) + ": CPU of one core (median)", bench::Summarise(f.cpu).median, "%");
        bench::PrintFigure(std::string(name) + ": CPU of one core, /proc (median)",
            bench::Summarise(f.procCpu).median, "%");
        if (std::string(name).rfind("play", 0) == 0)
            bench::PrintFigure(std::string(name) + ": keys pressed (median)",
                bench::Summarise(f.keys).median, "/s");
        bench::PrintFigure(std::string(name) + ": context switches, live threads (median)",
            bench::Summarise(f.switches).median, "/s");
        bench::PrintFigure(std::string(name) + ": context switches, whole process (median)",
            bench::Summarise(f.processSwitches).median, "/s");
        bench::PrintFigure(std::string(name) + ": RSS at the end (median)",
            bench::Summarise(rss[name]).median, "MiB");
        bench::PrintFigure(std::string(name) + ": PSS at the end (median)",
            bench::Summarise(pss[name]).median, "MiB");
    }
    for (const auto& [name, threads] : restWakers)
        for (const auto& [thread, rate] : threads)
            if (rate > 0.0)
                std::printf("  %s: thread %s switches %.2f/s, CPU %.2f%% (/proc, in clock ticks)\n",
                    name.c_str(), thread.c_str(), rate, threadCpu[name][thread]);
    for (const auto& [interval, k] : keyTones) {
        const std::string name = interval == QuickKeysMs ? "play" : "play, 0.5 s";
        const bench::Summary key = bench::Summarise(k.keyToSample);
        const bench::Summary call = bench::Summarise(k.callToSample);
        std::printf("  %s: %zu tone(s) after silence, %zu of them the landing of a drop key\n",
            name.c_str(), k.callToSample.size(), k.keyToSample.size());
        bench::PrintFigure(name + ": tone call -> first sample (median)", call.median, "ms");
        bench::PrintFigure(name + ": tone call -> first sample (max)", call.max, "ms");
        if (!k.keyToSample.empty()) {
            bench::PrintFigure(name + ": drop key -> first tone sample (median)", key.median, "ms");
            bench::PrintFigure(name + ": drop key -> first tone sample (max)", key.max, "ms");
        }
    }
    std::printf("  the speaker: %d Hz, %d-sample buffers, changes %.2f ms after their stamp; "
                "%d change(s) came late\n",
        speaker.SampleRate(), speaker.BufferSamples(),
        speaker.SampleRate() ? 1000.0 * double(speaker.LatencySamples()) / speaker.SampleRate()
                             : 0.0,
        speaker.LateChanges());
    bench::PrintFigure("stream openings", speaker.Openings(), "");
    bench::PrintFigure("stream parkings", speaker.Parkings(), "");
    bench::PrintFigure("peak resident memory", double(bench::PeakResidentKb()) / 1024.0, "MiB");
    return 0;
}
