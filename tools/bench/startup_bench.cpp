// The real program's start under Xvfb with openbox, as a player sees it: the time from
// exec to the splash on the screen, and to the start-up dialog on the screen, active and
// closing on a typed key; its memory with the dialog shown (the whole process, from
// /proc). Each start is in a complete run folder (the data file and the music), warm (the
// same display and HOME every time) and as a first start in a fresh session (a new X display
// with a new window manager, a new empty HOME and XDG_RUNTIME_DIR, no session bus), and as
// such a first start on a desktop built on GTK (XDG_CURRENT_DESKTOP=GNOME, where Qt would
// load its GTK theme when it is installed), the three interleaved; a program that stops
// before its dialog is up ends the benchmark with exit code 1. Then sumstack_menu_bench, on
// the same
// screen, times each start-up step from exec. Then, in the rounds asked for,
// what the program costs while the player rests in each window that waits for him: the
// start-up dialog, the main menu, the level chooser, the high-score window and the
// information window, as processor time of one core and context switches a second of the
// whole process (every thread), medians of the rounds. (The paused game and the game-over
// key wait are measured by sumstack_rest_bench.) Prints figures; asserts nothing.
//
//   sumstack_startup_bench [runs] [rest rounds] [seconds]
//       (default 10, 1 and 20; SUMSTACK_BINARY and SUMSTACK_RUN_DIR name the program and
//        its run folder, SUMSTACK_STEPS_BENCH the steps benchmark of the same build when it
//        is not this build's)

#include "tests/support/menupath.h"
#include "tests/support/xserver.h"
#include "tools/bench/benchsupport.h"
#include "tools/bench/processcounters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <unistd.h>

using namespace sumstack::testing;
using namespace sumstack::bench;

namespace {

// The splash (264 x 132, centred on 1024x768, navy with a gold frame) and the dialog
// (its silver face over the screen's middle) as the framebuffer shows them.
// Both read from two pixels of the framebuffer, so that a turn of the watch costs
// microseconds and takes no processor time from the program it watches.
const QList<QPoint> Probes { QPoint(381, 384), QPoint(384, 322) };
bool Splash(const QList<QRgb>& s) { return s.size() == 2 && s[0] == 0xFFD700 && s[1] == 0x000080; }
bool Dialog(const QList<QRgb>& s) { return s.size() == 2 && s[1] == 0xC0C0C0; }

struct Run {
    double splashMs = -1;
    double dialogMs = -1;
    double closedMs = -1; // the dialog gone after the key, from the key
    long rssKb = -1;
    long pssKb = -1;
};

// Processor time in percent of one core and context switches a second, by window.
struct Rest {
    std::map<std::string, std::vector<double>> cpu, switches;
};

// The windows at rest, in the order a player meets them, with the keys that lead from the
// one before (the dialog is measured where it stands).
struct RestStop {
    const char* name;
    QStringList keys; // typed into the active window, one xdotool key command each
    QString title; // the window that must then be active
};
const RestStop RestStops[] = {
    { "main menu", {}, MainMenuTitle },
    { "level chooser", { "alt+g", "a" }, ChooserTitle },
    { "high-score window", { "Escape", "alt+h", "a" }, "Sumstack 3.1 High Scores" },
    { "information window", { "Escape", "alt+i", "n" }, "Sumstack 3.1 Info" },
};

// Edit fields stop blinking their caret after ten seconds without input: a player at rest
// is measured past that.
constexpr int SettleMs = 11000;

void MeasureRest(qint64 pid, const std::string& name, double seconds, Rest& rest)
{
    const Counters before = ReadCounters(long(pid));
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    const Counters after = ReadCounters(long(pid));
    const double wall = after.wall - before.wall;
    rest.cpu[name].push_back(100.0 * (after.cpu - before.cpu) / wall);
    rest.switches[name].push_back(double(SwitchesBetween(before, after)) / wall);
}

// From the main menu on: each window opened by its keys, left alone, measured.
void RestThroughWindows(XServer& x, qint64 pid, double seconds, Rest& rest)
{
    for (const RestStop& stop : RestStops) {
        for (const QString& key : stop.keys) {
            Keys(x, { key });
            QThread::msleep(400); // a menu opens before its item's key
        }
        const QString window = x.WaitForWindow(stop.title, 10000);
        if (window.isEmpty() || !WaitForActive(x, window)) {
            std::fprintf(stderr, "%s did not come\n", stop.name);
            return;
        }
        QThread::msleep(SettleMs);
        MeasureRest(pid, stop.name, seconds, rest);
    }
}

// The program stopped under the benchmark: its figures would be of nothing.
[[noreturn]] void Stopped(QProcess& program, const char* where)
{
    program.waitForFinished(1000);
    std::fprintf(stderr, "the program stopped %s (exit code %d)\n%s\n", where, program.exitCode(),
        program.readAllStandardError().constData());
    throw Failed { 1 };
}

Run StartOnce(XServer& x, const QString& binary, const QByteArray& dataFile, bool firstStart,
    const char* desktop, double restSeconds, Rest* rest)
{
    QTemporaryDir folder;
    QFile f(folder.filePath("sumstack.dat"));
    f.open(QIODevice::WriteOnly);
    f.write(dataFile);
    f.close();
    // The music is opened at start-up; without it the program stops.
    if (!QFile::copy(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid",
            folder.filePath("Sumstack.mid"))) {
        std::fprintf(stderr, "no Sumstack.mid in SUMSTACK_RUN_DIR\n");
        throw Failed { 2 };
    }
    QProcess program;
    QProcessEnvironment env = x.Environment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    // A bare X session, as on a display without a desktop: no bus named anywhere.
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "AT_SPI_BUS_ADDRESS" })
        env.remove(name);
    QTemporaryDir home, runtime;
    if (desktop)
        env.insert("XDG_CURRENT_DESKTOP", desktop);
    if (firstStart) {
        for (const char* name :
            { "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
            env.remove(name);
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    Run run;
    QElapsedTimer clock;
    clock.start();
    program.start(binary);
    program.waitForStarted();
    QList<QRgb> screen;
    while (clock.elapsed() < 20000 && !Dialog(screen = x.ScreenPixels(Probes))) {
        if (run.splashMs < 0 && Splash(screen))
            run.splashMs = clock.nsecsElapsed() / 1e6;
        if (program.state() == QProcess::NotRunning)
            Stopped(program, "before its start-up dialog was on the screen");
    }
    // On the screen; now active, so that a key reaches it. The active window and, when it
    // changes, its name are read from the server at every turn, a round trip each: a tool
    // started for the name would take milliseconds, in which the dialog's turn could pass
    // unseen.
    QString seen;
    while (clock.elapsed() < 20000 && run.dialogMs < 0) {
        const QString active = x.ActiveWindow();
        const double at = clock.nsecsElapsed() / 1e6;
        if (active != seen) {
            seen = active;
            if (x.WindowName(active).trimmed() == "Sumstack v. 3.12")
                run.dialogMs = at;
        }
        if (program.state() == QProcess::NotRunning)
            Stopped(program, "before its start-up dialog was active");
    }
    if (run.dialogMs < 0) {
        std::fprintf(stderr, "the start-up dialog did not become active in 20 s\n");
        throw Failed { 1 };
    }
    QThread::msleep(300);
    run.rssKb = SmapsKb(long(program.processId()), "Rss");
    run.pssKb = SmapsKb(long(program.processId()), "Pss");
    if (rest) {
        QThread::msleep(SettleMs);
        MeasureRest(program.processId(), "start-up dialog", restSeconds, *rest);
    }
    const qint64 keyAt = clock.nsecsElapsed();
    // Pressed and released through the X server's test extension, both: a release sent
    // to the dialog's window after it closed would not reach the server, the key would
    // stay down and repeat 25 times a second into the main menu.
    x.Tool("xdotool", { "keydown", "a" });
    x.Tool("xdotool", { "keyup", "a" });
    while (clock.elapsed() < 30000 && Dialog(x.ScreenPixels(Probes))) { }
    run.closedMs = (clock.nsecsElapsed() - keyAt) / 1e6;
    if (rest)
        RestThroughWindows(x, program.processId(), restSeconds, *rest);
    if (program.state() == QProcess::NotRunning)
        Stopped(program, "while it was measured");
    program.terminate();
    program.waitForFinished(10000);
    return run;
}

} // namespace

int Measure(int argc, char* argv[]);

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return ExitCodeOf([&] { return Measure(argc, argv); });
}

int Measure(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int restRounds = argc > 2 ? std::max(0, atoi(argv[2])) : 1;
    const double restSeconds = argc > 3 ? std::max(1.0, atof(argv[3])) : 20.0;
    const QString binary = QFileInfo(qEnvironmentVariable("SUMSTACK_BINARY")).absoluteFilePath();
    QFile defaultFile(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/sumstack.dat");
    if (binary.isEmpty() || !defaultFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "set SUMSTACK_BINARY and SUMSTACK_RUN_DIR\n");
        return 2;
    }
    const QByteArray dataFile = defaultFile.readAll();
    XServer x(true, true);
    if (!x.Running()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(x.Error()));
        return 2;
    }
    std::printf("dbus-launch %s\n",
        access("/usr/bin/dbus-launch", X_OK) == 0 ? "is installed" : "is not installed");
    const QString gtkTheme
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqgtk3.so";
    std::printf(
        "Qt's GTK theme %s\n", QFile::exists(gtkTheme) ? "is installed" : "is not installed");
    struct Kind {
        const char* name;
        bool first;
        const char* desktop;
    };
    const Kind kinds[] = { { "warm: ", false, nullptr }, { "first start: ", true, nullptr },
        { "first start on GNOME: ", true, "GNOME" } };
    struct Series {
        std::vector<double> splash, dialog, closed, rss, pss;
    } series[std::size(kinds)];
    Rest rest;
    // Warm means a HOME the program has seen: one start before the counted ones.
    StartOnce(x, binary, dataFile, false, nullptr, restSeconds, nullptr);
    for (int i = 0; i < std::max(runs, restRounds); ++i) {
        for (size_t k = 0; k < std::size(kinds); ++k) {
            const bool first = kinds[k].first;
            // A first start comes on a display of its own, with a window manager just started.
            std::unique_ptr<XServer> fresh;
            if (first) {
                fresh = std::make_unique<XServer>(true, true);
                if (!fresh->Running()) {
                    std::fprintf(stderr, "no X server: %s\n", qPrintable(fresh->Error()));
                    return 2;
                }
            }
            const Run run = StartOnce(first ? *fresh : x, binary, dataFile, first, kinds[k].desktop,
                restSeconds, !first && i < restRounds ? &rest : nullptr);
            Series& s = series[k];
            if (run.splashMs >= 0)
                s.splash.push_back(run.splashMs);
            s.dialog.push_back(run.dialogMs);
            s.closed.push_back(run.closedMs);
            s.rss.push_back(run.rssKb / 1024.0);
            s.pss.push_back(run.pssKb / 1024.0);
        }
    }
    const auto print = [](const std::string& name, std::vector<double> values, const char* unit) {
        if (values.empty()) {
            std::printf("%-40s not seen\n", name.c_str());
            return;
        }
        const Summary s = Summarise(std::move(values));
        PrintFigure(name + " median", s.median, unit);
        PrintFigure(name + " max", s.max, unit);
    };
    std::printf("%d runs each, warm, first start and first start on GNOME, interleaved\n", runs);
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const Series& s = series[k];
        const std::string kind = kinds[k].name;
        std::printf("%ssplash seen in %zu of %d runs\n", kind.c_str(), s.splash.size(), runs);
        print(kind + "exec to splash on screen", s.splash, "ms");
        print(kind + "exec to dialog on screen and active", s.dialog, "ms");
        print(kind + "key to dialog gone", s.closed, "ms");
        print(kind + "RSS with the dialog shown", s.rss, "MiB");
        print(kind + "PSS with the dialog shown", s.pss, "MiB");
    }
    std::printf("at rest: %d round(s) of %.0f s, each after %d s left alone\n", restRounds,
        restSeconds, SettleMs / 1000);
    for (const char* name : { "start-up dialog", "main menu", "level chooser", "high-score window",
             "information window" }) {
        if (rest.cpu[name].empty()) {
            std::printf("%-40s not measured\n", name);
            continue;
        }
        PrintFigure(std::string(name) + ": CPU of one core (median)",
            Summarise(rest.cpu[name]).median, "%");
        PrintFigure(std::string(name) + ": context switches (median)",
            Summarise(rest.switches[name]).median, "/s");
    }
    // Where the time goes: each start-up step from exec, on the same screen.
    std::fflush(stdout);
    QProcess steps;
    steps.setProcessEnvironment(x.Environment());
    steps.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString stepsBench = qEnvironmentVariable("SUMSTACK_STEPS_BENCH", SUMSTACK_STEPS_BENCH);
    steps.start(stepsBench, { qEnvironmentVariable("SUMSTACK_RUN_DIR"), QString::number(runs) });
    if (!steps.waitForFinished(600000) || steps.exitCode() != 0) {
        std::fprintf(stderr, "the start-up steps benchmark failed\n");
        return 1;
    }
    return 0;
}
