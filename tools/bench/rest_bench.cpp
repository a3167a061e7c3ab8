// What the game costs while it waits for the player, and in play: processor time over wall
// time and context switches per second of the whole process (every thread), with the real
// play window, the real console and the speaker on SDL audio. The phases of one round:
//   play      a game at level 20, a player pressing keys (a steered cube every 60 ms at most)
//   paused    the same game paused (the Pause button)
//   game over the "press any key" wait after the game ends
// Each phase is measured for the given seconds after a settling time; the figures are the
// medians of the rounds, and the threads that woke at rest are listed. Also measured: the
// delay from a tone asked for after a long silence to the first callback that renders it.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/bench/sumstack_rest_bench [seconds]
//       [rounds] [music [rich]]
// With "music" (run in the folder that holds Sumstack.mid) the piece plays during the play
// phase, as with MusicOn 1, and is stopped and rewound at the pause and the game's end.
// SDL_AUDIODRIVER defaults to "dummy", which paces itself like a sound card.

#include "app/session.h"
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
#include <map>
#include <thread>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace std::chrono_literals;

namespace {

enum class Phase { Play, Paused, GameOver, Done };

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
    std::vector<double> cpu, switches, processSwitches;
};

} // namespace

int main(int argc, char* argv[])
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool withMusic = argc > 3 && std::string(argv[3]) == "music";
    // "rich": the synthesizer as FluidSynth sets it up by default (reverb, 256 voices,
    // 4th-order interpolation), to see what the program's lighter settings buy.
    const bool richSynthesis = argc > 4 && std::string(argv[4]) == "rich";

    audio::SdlSpeaker speaker;
    music::FluidMusic music(&speaker);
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
            player.Steer();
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
    auto wake = [&] {
        QMetaObject::invokeMethod(
            &window, [] {}, Qt::QueuedConnection);
    };
    std::map<std::string, std::vector<double>> rss, pss;
    auto measure = [&](const std::string& name) {
        const bench::Counters before = bench::ReadCounters();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const bench::Counters after = bench::ReadCounters();
        rss[name].push_back(SmapsMiB("Rss"));
        pss[name].push_back(SmapsMiB("Pss"));
        const double wall = after.wall - before.wall;
        figures[name].cpu.push_back(100.0 * (after.cpu - before.cpu) / wall);
        figures[name].switches.push_back(double(bench::SwitchesBetween(before, after)) / wall);
        for (const auto& [thread, n] : bench::SwitchesByThread(before, after))
            restWakers[name][thread] += double(n) / wall / rounds;
        // Beside the threads alive at both readings: the whole process as the kernel counts
        // it, threads that ended meanwhile included (a resting stream's audio thread ends
        // and a new one starts at the next tone), less the benchmark's own thread.
        figures[name].processSwitches.push_back(double((after.processSwitches - after.ownSwitches)
                                                    - (before.processSwitches - before.ownSwitches))
            / wall);
    };

    std::thread controller([&] {
        for (int round = 0; round < rounds; ++round) {
            phase = Phase::Play;
            wake();
            std::this_thread::sleep_for(2s);
            measure("play");
            phase = Phase::Paused;
            pauseAsked = true;
            wake();
            std::this_thread::sleep_for(2s); // the stream rests after a second of silence
            measure("paused");
            phase = Phase::GameOver;
            wake();
            // Past the closing tune and curtain: the stream rests in the key wait.
            for (int i = 0; panels.GameOverMark() != 3; ++i) {
                std::this_thread::sleep_for(100ms);
            }
            std::this_thread::sleep_for(1s);
            for (int i = 0; !speaker.Resting(); ++i) {
                std::this_thread::sleep_for(100ms);
            }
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
    controller.join();

    std::printf("The real play window at 1024x768, speaker %s (%s), music %s; %d round(s) of "
                "%.0f s\n",
        speaker.IsOpen() ? "open" : "closed", std::getenv("SDL_AUDIODRIVER"),
        withMusic ? "on" : "off", rounds, seconds);
    for (const char* name : { "play", "paused", "game over" }) {
        const Figures& f = figures[name];
        bench::PrintFigure(
            std::string(name) + ": CPU of one core (median)", bench::Summarise(f.cpu).median, "%");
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
                std::printf(
                    "  %s: thread %s switches %.2f/s\n", name.c_str(), thread.c_str(), rate);
    bench::PrintFigure("stream openings", speaker.Openings(), "");
    bench::PrintFigure("peak resident memory", double(bench::PeakResidentKb()) / 1024.0, "MiB");
    return 0;
}
