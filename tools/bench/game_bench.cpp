// Plays real games of Adding at level 20 (108 ms fall steps) in the real play window with a
// player feeding moves, and prints what they cost: processor time over wall time, the
// painting of one fall step, how exactly the steps keep their length, and peak memory.
// The speaker is the program's own on SDL audio (SDL_AUDIODRIVER defaults to "dummy", which
// paces itself like a sound card), so the figures are the whole process's as the program
// runs: processor time of every thread, and beside it the process as /proc counts it
// (processor time and context switches of every thread).
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/bench/sumstack_game_bench [seconds]

#include "app/desktop.h"
#include "app/session.h"
#include "app/sessionbus.h"
#include "console/qtconsole.h"
#include "engine/core/levelstate.h"
#include "engine/game/game.h"
#include "play/audio/sdlspeaker.h"
#include "play/playwindow.h"
#include "tools/bench/benchsupport.h"
#include "tools/bench/processcounters.h"
#include "tools/bench/timingcanvas.h"
#include "tools/harness/autoplayer.h"
#include "tools/harness/harnessconsole.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using Clock = std::chrono::steady_clock;

namespace {

double MsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Watches the start of every fall-step wait. A plain fall step is one in which the cube
// moved one row down and no key was pressed: its length and its painting are recorded.
struct StepWatch {
    Engine* engine = nullptr;
    bench::TimingCanvas* surface = nullptr;
    harness::AutoPlayer* player = nullptr;
    Clock::time_point last {};
    int lastRow = 0;
    int lastColumn = 0;
    int lastPresses = 0;
    std::vector<double> lengths;
    std::vector<double> paints;

    void OnStepWait()
    {
        const auto now = Clock::now();
        const double paint = surface->TakeWellPaintMs();
        const LevelState* level = engine->current;
        if (!level)
            return;
        const bool plainStep = level->falling.row == lastRow + 1
            && level->falling.column == lastColumn && player->Presses() == lastPresses
            && last != Clock::time_point {};
        if (plainStep) {
            lengths.push_back(MsBetween(last, now));
            paints.push_back(paint);
        }
        last = now;
        lastRow = level->falling.row;
        lastColumn = level->falling.column;
        lastPresses = player->Presses();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sumstack::app::SendWindowPicturesOverTheConnection(); // as the program does
    QApplication app(argc, argv);
    // As the program does: on a bare display with no session bus, the first tone starts none.
    sumstack::app::LeaveAbsentSessionBusAlone();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 25.0;

    audio::SdlSpeaker speaker;
    QtConsole real(speaker);
    harness::HarnessConsole device(real, false);
    std::optional<bench::TimingCanvas> timing;
    app::Session session(app::Session::Devices { &device, nullptr,
        [&](WellCanvas& canvas) -> WellCanvas& { return timing.emplace(canvas); }, {} });
    session.BuildWindows();
    AppState& state = session.State();
    state.operation = Operation::Adding;
    state.screenClass = { 768, 1024 };
    state.screenMode = ScreenMode::Full;
    Engine& engine = session.GetEngine();
    PlayWindow& window = session.Play();
    PlayPanels& panels = window.EnginePanels();
    bench::TimingCanvas& surface = *timing;
    harness::AutoPlayer player(
        engine, [&] { return device.NowMs(); }, 60);
    player.DropFromRow(12); // half of every fall is plain steps
    const auto benchStart = Clock::now();
    device.OnMessages([&] {
        if (MsBetween(benchStart, Clock::now()) > seconds * 1000.0)
            state.abortGame = 1; // as the Exit button would
        else if (panels.GameOver())
            player.Press(key::Other); // past the game-over banner at once
        else
            player.Steer();
    });

    StepWatch watch;
    watch.engine = &engine;
    watch.surface = &surface;
    watch.player = &player;
    session.GetConsole().SetFocusHook([&] {
        window.FocusHolder();
        watch.OnStepWait();
    });

    int games = 0;
    double wallMs = 0;
    double cpuMs = 0;
    bench::Counters procBefore, procAfter;
    window.SetGameRunner([&] {
        procBefore = bench::ReadCounters(long(getpid()));
        const double cpuStart = bench::CpuSeconds();
        const auto wallStart = Clock::now();
        while (MsBetween(wallStart, Clock::now()) < seconds * 1000.0) {
            state.level = 20;
            panels.SetGameOverMark(0);
            RunGame(engine);
            ++games;
            if (state.abortGame && !state.gameOver)
                break; // time is up, or the window was closed
        }
        wallMs = MsBetween(wallStart, Clock::now());
        cpuMs = (bench::CpuSeconds() - cpuStart) * 1000.0;
        procAfter = bench::ReadCounters(long(getpid()));
    });
    window.SetHighScoreHook([] { QCoreApplication::exit(0); }); // the figures are all it wants
    session.ShowPlayWindow();
    app.exec();

    const auto length = bench::Summarise(watch.lengths);
    // The wait ends once delay - 24 ms have passed on the hundredth-second clock, that is
    // after 9 whole hundredths for a delay of 108.
    constexpr double WaitLength = 90.0;
    std::vector<double> errors;
    std::vector<double> waitErrors;
    for (double l : watch.lengths) {
        errors.push_back(std::abs(l - 108.0));
        waitErrors.push_back(std::abs(l - WaitLength));
    }
    const auto error = bench::Summarise(errors);
    const auto waitError = bench::Summarise(waitErrors);
    const auto paint = bench::Summarise(watch.paints);
    std::printf(
        "Adding at level 20 in the real play window (768 full screen), %d game(s)\n", games);
    bench::PrintFigure("wall time", wallMs, "ms");
    bench::PrintFigure("process CPU time", cpuMs, "ms");
    bench::PrintFigure("CPU over wall", 100.0 * cpuMs / wallMs, "%");
    const double procWall = procAfter.wall - procBefore.wall;
    bench::PrintFigure(
        "CPU over wall, /proc", 100.0 * (procAfter.cpu - procBefore.cpu) / procWall, "%");
    bench::PrintFigure("context switches, /proc, threads alive at both ends",
        double(bench::SwitchesBetween(procBefore, procAfter)) / procWall, "/s");
    bench::PrintFigure("plain fall steps measured", double(watch.lengths.size()), "");
    bench::PrintFigure("erase + draw of a fall step (median)", paint.median, "ms");
    bench::PrintFigure("erase + draw of a fall step (max)", paint.max, "ms");
    bench::PrintFigure("fall step length (mean)", length.mean, "ms");
    bench::PrintFigure("fall step length (max)", length.max, "ms");
    bench::PrintFigure("fall step error vs 108 ms (mean)", error.mean, "ms");
    bench::PrintFigure("fall step error vs 108 ms (max)", error.max, "ms");
    bench::PrintFigure("fall step error vs 90 ms wait (mean)", waitError.mean, "ms");
    bench::PrintFigure("fall step error vs 90 ms wait (max)", waitError.max, "ms");
    bench::PrintFigure("peak resident memory", double(bench::PeakResidentKb()) / 1024.0, "MiB");
    return 0;
}
