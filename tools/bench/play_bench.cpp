// The real program in play, seen from outside as a player's machine sees it: started under
// Xvfb with openbox in a complete run folder, the start-up dialog passed, the music switched
// on or left off in the main menu, a game of Adding at level 20 begun from the level
// chooser, and then the arrow keys typed through the X server, one every 0.5 s, while the
// whole process (every thread) is read from /proc: processor time of one core and context
// switches a second, each thread's share, and the memory at the end. A round whose game
// ended before its measurement did (the high-score window came) is said and left out; a
// program that stops ends the benchmark with exit code 1. Prints figures; asserts nothing.
//
//   sumstack_play_bench [rounds] [seconds]
//       (default 5 and 6; SUMSTACK_BINARY and SUMSTACK_RUN_DIR name the program and its
//        run folder. Unless SDL_AUDIODRIVER and SUMSTACK_MUSIC_DRIVER choose otherwise, the
//        tones go to SDL's dummy driver and the music, on its own stream, through the
//        program's writer into ALSA's null device, which the writer feeds in real time as
//        it would a sound server; with a sound server running,
//        SDL_AUDIODRIVER=pulseaudio and SUMSTACK_MUSIC_DRIVER="" measure the desktop's
//        own route)

#include "tests/support/menupath.h"
#include "tests/support/xserver.h"
#include "tools/bench/benchsupport.h"
#include "tools/bench/processcounters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace sumstack::testing;
using namespace sumstack::bench;

namespace {

constexpr int KeyEveryMs = 500;
const QStringList PlayKeys { "Left", "Right" };

struct Round {
    double cpuPercent = 0;
    double switchesPerSecond = 0;
    std::map<std::string, double> threadSwitches; // by thread name, a second
    double rssMib = -1;
    double pssMib = -1;
};

// One game from a fresh start; nothing when the game was over before the measurement was.
std::optional<Round> PlayOnce(
    const QString& binary, const QString& runDir, bool music, double seconds)
{
    XServer x(true, false);
    if (!x.Running()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(x.Error()));
        throw Failed { 2 };
    }
    QTemporaryDir folder;
    for (const char* file : { "sumstack.dat", "Sumstack.mid" })
        if (!QFile::copy(runDir + "/" + file, folder.filePath(file))) {
            std::fprintf(stderr, "no %s in SUMSTACK_RUN_DIR\n", file);
            throw Failed { 2 };
        }
    QFile::setPermissions(
        folder.filePath("sumstack.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcessEnvironment env = x.Environment();
    // The caller's choice of drivers, when given, is measured as it is (a sound server's,
    // say); otherwise devices that pace themselves and keep nothing.
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        env.insert("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsSet("SUMSTACK_MUSIC_DRIVER")) {
        env.insert("SUMSTACK_MUSIC_DRIVER", qEnvironmentVariable("SUMSTACK_MUSIC_DRIVER"));
    } else {
        env.insert("SUMSTACK_MUSIC_DRIVER", "pcm:null");
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(binary);
    const auto stopped = [&](const QString& where) {
        program.kill();
        program.waitForFinished(5000);
        std::fprintf(stderr, "%s (exit code %d)\n%s\n", qPrintable(where), program.exitCode(),
            program.readAllStandardError().constData());
        throw Failed { 1 };
    };
    const QString dialog = x.WaitForWindow("    Sumstack v. 3.12", 20000);
    if (dialog.isEmpty() || !WaitForActive(x, dialog))
        stopped("the start-up dialog did not come");
    Keys(x, { "z" }); // any key but the dialog's own letters goes on with sound on
    const QString menu = x.WaitForWindow(MainMenuTitle, 10000);
    if (menu.isEmpty() || !WaitForActive(x, menu))
        stopped("the main menu did not become active");
    if (music) {
        Keys(x, { "alt+m" }); // the main menu's "Music is off" button
        QThread::msleep(300);
    }
    QString failure;
    const QString play = PlayFromMainMenu(x, 20, &failure);
    if (play.isEmpty() || !WaitForActive(x, play))
        stopped(failure.isEmpty() ? "the play window did not become active" : failure);
    QThread::msleep(1000); // the game under way
    const qint64 pid = program.processId();
    const Counters before = ReadCounters(long(pid));
    int keys = 0;
    while (true) {
        const Counters now = ReadCounters(long(pid));
        if (now.wall - before.wall >= seconds)
            break;
        Keys(x, { PlayKeys[keys % PlayKeys.size()] });
        ++keys;
        const double next = before.wall + keys * KeyEveryMs / 1000.0;
        const double wait = next - ReadCounters(long(pid)).wall;
        if (wait > 0)
            QThread::msleep(static_cast<unsigned long>(wait * 1000));
    }
    const Counters after = ReadCounters(long(pid));
    if (program.state() == QProcess::NotRunning)
        stopped("the program stopped in play");
    const bool stillInPlay = x.ActiveWindow() == play;
    Round round;
    const double wall = after.wall - before.wall;
    round.cpuPercent = 100.0 * (after.cpu - before.cpu) / wall;
    round.switchesPerSecond = double(SwitchesBetween(before, after)) / wall;
    for (const auto& [thread, count] : SwitchesByThread(before, after))
        round.threadSwitches[thread.substr(0, thread.rfind('/'))] += double(count) / wall;
    round.rssMib = SmapsKb(long(pid), "Rss") / 1024.0;
    round.pssMib = SmapsKb(long(pid), "Pss") / 1024.0;
    program.kill();
    program.waitForFinished(5000);
    if (!stillInPlay) {
        std::printf("  a round's game was over before its %.0f s were: left out\n", seconds);
        return std::nullopt;
    }
    return round;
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
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const double seconds = argc > 2 ? std::max(1.0, atof(argv[2])) : 6.0;
    const QString binary = QFileInfo(qEnvironmentVariable("SUMSTACK_BINARY")).absoluteFilePath();
    const QString runDir = qEnvironmentVariable("SUMSTACK_RUN_DIR");
    if (qEnvironmentVariable("SUMSTACK_BINARY").isEmpty() || runDir.isEmpty()) {
        std::fprintf(stderr, "set SUMSTACK_BINARY and SUMSTACK_RUN_DIR\n");
        return 2;
    }
    std::printf("the real program in play at level 20, a key every %d ms, %.0f s a round, "
                "music off and on interleaved, %d round(s) each\n",
        KeyEveryMs, seconds, rounds);
    std::map<bool, std::vector<Round>> kept;
    for (int i = 0; i < rounds; ++i)
        for (const bool music : { false, true })
            if (const auto round = PlayOnce(binary, runDir, music, seconds))
                kept[music].push_back(*round);
    for (const bool music : { false, true }) {
        const std::string kind = music ? "music on: " : "music off: ";
        const std::vector<Round>& played = kept[music];
        if (played.empty()) {
            std::printf("%sno round stayed in play\n", kind.c_str());
            continue;
        }
        std::vector<double> cpu, switches, rss, pss;
        std::map<std::string, std::vector<double>> threads;
        for (const Round& r : played) {
            cpu.push_back(r.cpuPercent);
            switches.push_back(r.switchesPerSecond);
            rss.push_back(r.rssMib);
            pss.push_back(r.pssMib);
            for (const auto& [name, perSecond] : r.threadSwitches)
                threads[name].push_back(perSecond);
        }
        std::printf("%s%zu round(s) in play\n", kind.c_str(), played.size());
        PrintFigure(kind + "CPU of one core, whole process (median)", Summarise(cpu).median, "%");
        PrintFigure(kind + "CPU of one core, whole process (max)", Summarise(cpu).max, "%");
        PrintFigure(
            kind + "context switches, whole process (median)", Summarise(switches).median, "/s");
        PrintFigure(kind + "context switches, whole process (max)", Summarise(switches).max, "/s");
        for (auto& [name, perSecond] : threads)
            std::printf("  %sthread %s: %.2f switches/s (median of the rounds it ran in)\n",
                kind.c_str(), name.c_str(), Summarise(perSecond).median);
        PrintFigure(kind + "RSS in play (median)", Summarise(rss).median, "MiB");
        PrintFigure(kind + "PSS in play (median)", Summarise(pss).median, "MiB");
    }
    return 0;
}
