// Measures the real console while the play window is shown: the processor time the waits
// cost, and how exactly the fall-step waits keep their length.
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tools/bench/sumstack_console_bench

#include "app/session.h"
#include "app/sessionbus.h"
#include "console/qtconsole.h"
#include "engine/core/speaker.h"
#include "play/playwindow.h"
#include "tools/bench/benchsupport.h"

#include <QApplication>
#include <QTime>

#include <chrono>
#include <cstdio>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using Clock = std::chrono::steady_clock;

namespace {
double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program does: on a bare display with no session bus, the first tone starts none.
    sumstack::app::LeaveAbsentSessionBusAlone();
    NullSpeaker speaker;
    QtConsole device(speaker);
    app::Session session(&device);
    session.BuildWindows();
    AppState& state = session.State();
    state.operation = Operation::Adding;
    Console& console = session.GetConsole();
    session.Play().SetGameRunner({}); // the window only waits: the waits are measured here
    session.Play().show();
    console.PumpDelay(500); // let the window appear and paint

    const double cpuStart = bench::CpuSeconds();
    const auto wallStart = Clock::now();
    console.PumpDelay(2000);
    constexpr int16_t Delay = 108;
    std::vector<double> steps;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        console.StepWait(Delay);
        steps.push_back(MsSince(start));
    }
    const double wallMs = MsSince(wallStart);
    const double cpuMs = (bench::CpuSeconds() - cpuStart) * 1000.0;

    // The wait ends once delay - 24 ms have passed on the hundredth-second clock, that is
    // after 9 whole hundredths for a delay of 108.
    constexpr double WaitLength = 90.0;
    std::vector<double> errorNominal;
    std::vector<double> errorDelay;
    for (double s : steps) {
        errorNominal.push_back(std::abs(s - WaitLength));
        errorDelay.push_back(std::abs(s - Delay));
    }
    const auto steps_ = bench::Summarise(steps);
    const auto nominal = bench::Summarise(errorNominal);
    const auto delay = bench::Summarise(errorDelay);
    std::printf("PumpDelay(2000) + 20 x StepWait(%d) on the real console\n", Delay);
    bench::PrintFigure("wall time", wallMs, "ms");
    bench::PrintFigure("process CPU time", cpuMs, "ms");
    bench::PrintFigure("CPU over wall", 100.0 * cpuMs / wallMs, "%");
    bench::PrintFigure("step length mean", steps_.mean, "ms");
    bench::PrintFigure("step length max", steps_.max, "ms");
    bench::PrintFigure("step error vs 90 ms wait (mean)", nominal.mean, "ms");
    bench::PrintFigure("step error vs 90 ms wait (max)", nominal.max, "ms");
    bench::PrintFigure("step error vs delay (mean)", delay.mean, "ms");
    bench::PrintFigure("step error vs delay (max)", delay.max, "ms");
    bench::PrintFigure("timing disturbed", state.timingDisturbed, "");

    // The clock reading the waits make several times a step, beside Qt's own reading of the
    // time of day (which looks the zone up again at every call).
    constexpr int Readings = 100000;
    auto perReading = [&](auto read) {
        const auto start = Clock::now();
        for (int i = 0; i < Readings; ++i)
            read();
        return MsSince(start) * 1000.0 / Readings;
    };
    volatile int sink = 0;
    bench::PrintFigure("the console's time of day, per reading",
        perReading([&] { sink = sink + device.LocalTime().millisecond; }), "us");
    bench::PrintFigure("Qt's QTime::currentTime, per reading",
        perReading([&] { sink = sink + QTime::currentTime().msec(); }), "us");
    return 0;
}
