// The real program's start under Xvfb with openbox, as a player sees it: the time from
// exec to the splash on the screen, and to the start-up dialog on the screen, active and
// closing on a typed key; its memory with the dialog shown; and the processor time it
// uses while it waits at the dialog. Prints figures; asserts nothing.
//
//   sumstack_startup_bench [runs]     (default 10; SUMSTACK_BINARY and SUMSTACK_RUN_DIR
//                                      name the program and its run folder)

#include "tests/support/xserver.h"
#include "tools/bench/benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using sumstack::testing::XServer;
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

// User plus system time of a process (or, with a thread id, of that thread) in seconds.
double ProcessCpu(qint64 pid, qint64 thread = 0)
{
    QFile f(thread ? QString("/proc/%1/task/%2/stat").arg(pid).arg(thread)
                   : QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(')').last().trimmed().split(' ');
    // After the name: state is field 3, utime 14 and stime 15 (counted from 1).
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct Run {
    double splashMs = -1;
    double dialogMs = -1;
    double closedMs = -1; // the dialog gone after the key, from the key
    long rssKb = -1;
    long pssKb = -1;
};

struct IdleCpu {
    double process = 0; // percent of one core, at the dialog
    double mainThread = 0;
    double menuProcess = 0; // at the main menu after the dialog
    double menuMainThread = 0;
};

Run StartOnce(XServer& x, const QString& binary, const QByteArray& dataFile, double idleSeconds,
    IdleCpu* idleCpu)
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
    if (idleCpu) {
        const qint64 pid = program.processId();
        const double before = ProcessCpu(pid), mainBefore = ProcessCpu(pid, pid);
        QThread::msleep(static_cast<unsigned long>(idleSeconds * 1000));
        idleCpu->process = (ProcessCpu(pid) - before) / idleSeconds * 100.0;
        idleCpu->mainThread = (ProcessCpu(pid, pid) - mainBefore) / idleSeconds * 100.0;
    }
    const qint64 keyAt = clock.nsecsElapsed();
    // Pressed and released as two steps: a combined key sent to the focused window can
    // lose its release, and the key then repeats into the next run.
    x.Tool("xdotool", { "keydown", "--window", dialog, "a" });
    x.Tool("xdotool", { "keyup", "--window", dialog, "a" });
    while (clock.elapsed() < 30000 && Dialog(x.Screenshot())) { }
    run.closedMs = (clock.nsecsElapsed() - keyAt) / 1e6;
    if (idleCpu) {
        QThread::msleep(500);
        const qint64 pid = program.processId();
        const double before = ProcessCpu(pid), mainBefore = ProcessCpu(pid, pid);
        QThread::msleep(static_cast<unsigned long>(idleSeconds * 1000));
        idleCpu->menuProcess = (ProcessCpu(pid) - before) / idleSeconds * 100.0;
        idleCpu->menuMainThread = (ProcessCpu(pid, pid) - mainBefore) / idleSeconds * 100.0;
    }
    program.terminate();
    program.waitForFinished(10000);
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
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
    IdleCpu idleCpu;
    for (int i = 0; i < runs; ++i) {
        const Run run = StartOnce(x, binary, dataFile, 20.0, i == 0 ? &idleCpu : nullptr);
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
    PrintFigure("CPU idle at the dialog over 20 s, process", idleCpu.process, "%");
    PrintFigure("CPU idle at the dialog over 20 s, main thread", idleCpu.mainThread, "%");
    PrintFigure("CPU idle at the main menu over 20 s, process", idleCpu.menuProcess, "%");
    PrintFigure("CPU idle at the main menu over 20 s, main thread", idleCpu.menuMainThread, "%");
    return 0;
}
