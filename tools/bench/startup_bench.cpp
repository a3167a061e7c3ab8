// The real program's start under Xvfb with openbox, as a player sees it: the time from
// exec to the splash on the screen, and to the start-up dialog on the screen, active and
// closing on a typed key; its memory with the dialog shown. Then, in the rounds asked for,
// what the program costs while the player rests in each window that waits for him: the
// start-up dialog, the main menu, the level chooser, the high-score window and the
// information window, as processor time of one core and context switches a second of the
// whole process (every thread), medians of the rounds. (The paused game and the game-over
// key wait are measured by sumstack_rest_bench.) Prints figures; asserts nothing.
//
//   sumstack_startup_bench [runs] [rest rounds] [seconds]
//       (default 10, 1 and 20; SUMSTACK_BINARY and SUMSTACK_RUN_DIR name the program and
//        its run folder)

#include "tests/support/menupath.h"
#include "tests/support/xserver.h"
#include "tools/bench/benchsupport.h"
#include "tools/bench/processcounters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <map>
#include <unistd.h>

using namespace sumstack::testing;
using namespace sumstack::bench;

namespace {

// The splash (264 x 132, centred on 1024x768, navy with a gold frame) and the dialog
// (its silver face over the screen's middle) as the framebuffer shows them.
bool Splash(const QImage& s)
{
    return !s.isNull() && (s.pixel(381, 384) & 0xFFFFFF) == 0xFFD700
        && (s.pixel(384, 322) & 0xFFFFFF) == 0x000080;
}
bool Dialog(const QImage& s) { return !s.isNull() && (s.pixel(384, 322) & 0xFFFFFF) == 0xC0C0C0; }

// "Rss" and "Pss" of /proc/pid/smaps_rollup in kilobytes.
long SmapsKb(qint64 pid, const char* field)
{
    QFile f(QString("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ":"))
            return line.mid(int(strlen(field)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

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

Run StartOnce(
    XServer& x, const QString& binary, const QByteArray& dataFile, double restSeconds, Rest* rest)
{
    QTemporaryDir folder;
    QFile f(folder.filePath("sumstack.dat"));
    f.open(QIODevice::WriteOnly);
    f.write(dataFile);
    f.close();
    // The music is opened at start-up; without it the program stops.
    QFile::copy(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid",
        folder.filePath("Sumstack.mid"));
    QProcess program;
    QProcessEnvironment env = x.Environment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    Run run;
    QElapsedTimer clock;
    clock.start();
    program.start(binary);
    program.waitForStarted();
    QImage screen;
    while (clock.elapsed() < 20000 && !Dialog(screen = x.Screenshot()))
        if (run.splashMs < 0 && Splash(screen))
            run.splashMs = clock.nsecsElapsed() / 1e6;
    // On the screen; now active, so that a key reaches it.
    QString dialog;
    while (clock.elapsed() < 20000) {
        dialog = x.Tool("xdotool", { "getactivewindow" }).trimmed();
        if (x.Tool("xdotool", { "getwindowname", dialog }).trimmed() == "Sumstack v. 3.12"
            || x.Tool("xdotool", { "getwindowname", dialog }) == "    Sumstack v. 3.12\n")
            break;
    }
    run.dialogMs = clock.nsecsElapsed() / 1e6;
    QThread::msleep(300);
    run.rssKb = SmapsKb(program.processId(), "Rss");
    run.pssKb = SmapsKb(program.processId(), "Pss");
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
    while (clock.elapsed() < 30000 && Dialog(x.Screenshot())) { }
    run.closedMs = (clock.nsecsElapsed() - keyAt) / 1e6;
    if (rest)
        RestThroughWindows(x, program.processId(), restSeconds, *rest);
    program.terminate();
    program.waitForFinished(10000);
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int restRounds = argc > 2 ? std::max(0, atoi(argv[2])) : 1;
    const double restSeconds = argc > 3 ? std::max(1.0, atof(argv[3])) : 20.0;
    const QString binary = qEnvironmentVariable("SUMSTACK_BINARY");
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
    std::vector<double> splash, dialog, closed, rss, pss;
    Rest rest;
    for (int i = 0; i < std::max(runs, restRounds); ++i) {
        const Run run
            = StartOnce(x, binary, dataFile, restSeconds, i < restRounds ? &rest : nullptr);
        if (run.splashMs >= 0)
            splash.push_back(run.splashMs);
        dialog.push_back(run.dialogMs);
        closed.push_back(run.closedMs);
        rss.push_back(run.rssKb / 1024.0);
        pss.push_back(run.pssKb / 1024.0);
    }
    const auto print = [](const char* name, std::vector<double> values, const char* unit) {
        if (values.empty()) {
            std::printf("%-40s not seen\n", name);
            return;
        }
        const Summary s = Summarise(std::move(values));
        PrintFigure(std::string(name) + " median", s.median, unit);
        PrintFigure(std::string(name) + " max", s.max, unit);
    };
    std::printf("%d runs\n", runs);
    std::printf("splash seen in %zu of %d runs\n", splash.size(), runs);
    print("exec to splash on screen", splash, "ms");
    print("exec to dialog on screen and active", dialog, "ms");
    print("key to dialog gone", closed, "ms");
    print("RSS with the dialog shown", rss, "MiB");
    print("PSS with the dialog shown", pss, "MiB");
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
    return 0;
}
