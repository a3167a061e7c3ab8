// Where the start-up's time goes: the program's own start (the same session and main routine)
// in a fresh process, timed from exec to each of its steps: QApplication made, every window
// created, the splash on the screen, the start-up dialog shown, the dialog active with the
// event loop come round (ready for a key), and the loop idle after it (no start-up work left
// for a key to wait behind). Each step as the median of the runs, warm (the
// same X display with its window manager and the same HOME every time, the caches filled by
// a first run) and as a first start in a fresh session (a new X display with a new window
// manager, a new empty HOME and XDG_RUNTIME_DIR, no session bus); beside them the whole
// process's memory from /proc with the dialog up, and whether a session bus was launched
// for the display. Every run is in a complete run folder (the data file and the music); a
// run whose program stops or never gets ready ends the benchmark with its error output and
// exit code 1. The child starts as the program's main routine does.
//
//   sumstack_menu_bench [RUN_DIR] [runs]   (starts its own Xvfb and openbox servers)

#include "app/caretrest.h"
#include "app/desktop.h"
#include "app/session.h"
#include "app/sessionbus.h"
#include "app/startdialog/startdialog.h"
#include "tests/support/xserver.h"
#include "tools/bench/benchsupport.h"
#include "ui/mainmenu/mainmenu.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int64_t MonotonicNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void PrintStep(const char* name)
{
    std::printf("step %lld %s\n", static_cast<long long>(MonotonicNs()), name);
    std::fflush(stdout);
}

// "Rss" or "Pss" of /proc/<pid>/smaps_rollup in kilobytes: every mapping of the process.
long SmapsKb(const QString& pid, const char* field)
{
    std::ifstream in(("/proc/" + pid + "/smaps_rollup").toStdString());
    for (std::string line; std::getline(in, line);)
        if (line.rfind(std::string(field) + ":", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// The child: the program's main routine with its steps printed as they happen.
class ReadyWatcher : public QObject {
public:
    explicit ReadyWatcher(sumstack::app::Session& session)
        : m_session(session)
    {
        m_session.SetStepHook([this](std::string_view step) {
            // A step that comes again ("splash in front") is numbered.
            const int seen = ++m_seen[std::string(step)];
            const std::string name
                = std::string(step) + (seen > 1 ? " (" + std::to_string(seen) + ")" : "");
            PrintStep(name.c_str());
            if (step == "TForm3 created")
                m_dialog = &m_session.Dialog();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint of the main menu and of the dialog, once each shows.
        if (m_dialog && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (!m_menuPainted && window == static_cast<QWidget*>(&m_session.Menu())) {
                m_menuPainted = true;
                PrintStep("main menu first paint");
            } else if (!m_dialogPainted && window == m_dialog) {
                m_dialogPainted = true;
                PrintStep("dialog first paint");
            }
        }
        if (!m_reported && m_dialog && watched == m_dialog
            && event->type() == QEvent::WindowActivate) {
            m_reported = true;
            // Once the loop comes round after the activation, a key is taken; once it has
            // nothing left to do, none waits behind the start-up's own work (the main menu's
            // first paint among it).
            QTimer::singleShot(0, [this] {
                PrintStep("dialog active");
                auto* dispatcher = QAbstractEventDispatcher::instance();
                QObject::connect(
                    dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, dispatcher] {
                        QObject::disconnect(dispatcher, nullptr, this, nullptr);
                        PrintStep("loop idle with the dialog active");
                        // The whole process, as /proc counts it, with the dialog up.
                        const QString self = QString::number(QCoreApplication::applicationPid());
                        std::printf("memory %ld %ld\n", SmapsKb(self, "Rss"), SmapsKb(self, "Pss"));
                        std::fflush(stdout);
                        m_session.RequestShutDown();
                    });
            });
        }
        return false;
    }

private:
    sumstack::app::Session& m_session;
    QObject* m_dialog = nullptr;
    bool m_menuPainted = false;
    bool m_dialogPainted = false;
    std::map<std::string, int> m_seen;
    bool m_reported = false;
};

// The program's main routine, with its steps printed.
int Child(int argc, char* argv[])
{
    PrintStep("main entered");
    sumstack::app::RequireGraphicalDesktop();
    const auto app = sumstack::app::MakeApplication(argc, argv);
    PrintStep("QApplication made");
    sumstack::app::LeaveAbsentSessionBusAlone();
    PrintStep("session bus looked at");
    sumstack::app::CaretRest caretRest;
    sumstack::app::Session session;
    PrintStep("session made");
    ReadyWatcher watcher(session);
    app->installEventFilter(&watcher);
    return session.Run();
}

// Ends the benchmark with exit code 1 once its X servers are stopped.
struct Failed { };

struct Start {
    std::map<std::string, double> stepMs; // from exec
    std::vector<std::string> order;
    long rssKb = -1;
    long pssKb = -1;
    bool busLaunched = false; // a session bus daemon runs for the display after the start
};

// Whether dbus-launch has started a bus for the display (it owns the selection
// _DBUS_SESSION_BUS_SELECTION_<user>_<machine id> there).
bool BusLaunchedFor(const sumstack::testing::XServer& x)
{
    const std::string selection = sumstack::app::LaunchedBusSelection();
    Display* display = XOpenDisplay(x.Display().toLocal8Bit().constData());
    if (!display || selection.empty())
        return false;
    const bool owned
        = XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
    XCloseDisplay(display);
    return owned;
}

QProcessEnvironment FreshSession(
    const sumstack::testing::XServer& x, const QString& home, const QString& runtime)
{
    QProcessEnvironment env = x.Environment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
             "XDG_DATA_HOME", "XDG_STATE_HOME", "SESSION_MANAGER", "AT_SPI_BUS_ADDRESS" })
        env.remove(name);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", runtime);
    return env;
}

// One start; a program that stops or never gets ready ends the benchmark.
Start StartOnce(const QString& self, const QString& folder, const sumstack::testing::XServer& x,
    const QProcessEnvironment& env)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    child.setProcessEnvironment(env);
    const int64_t execAt = MonotonicNs();
    child.start(self, { "--child" });
    if (!child.waitForFinished(30000)) {
        std::fprintf(stderr, "the program under the benchmark did not end in 30 s\n");
        child.kill();
        throw Failed {};
    }
    const QByteArray out = child.readAllStandardOutput();
    Start start;
    bool ready = false;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() >= 3 && words[0] == "step") {
            const std::string name = line.mid(words[0].size() + words[1].size() + 2).toStdString();
            if (!start.stepMs.count(name))
                start.order.push_back(name);
            start.stepMs[name] = double(words[1].toLongLong() - execAt) / 1e6;
            ready = ready || name == "dialog active";
        } else if (words.size() == 3 && words[0] == "memory") {
            start.rssKb = words[1].toLong();
            start.pssKb = words[2].toLong();
        }
    }
    if (!ready || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr,
            "the program stopped before its start-up dialog was ready (exit %d)\n%s",
            child.exitCode(), child.readAllStandardError().constData());
        throw Failed {};
    }
    start.busLaunched = BusLaunchedFor(x);
    return start;
}

void Report(const char* title, const std::vector<Start>& starts)
{
    std::printf("%s, %zu runs: median (slowest) from exec, ms\n", title, starts.size());
    for (const std::string& step : starts.front().order) {
        std::vector<double> ms;
        for (const Start& s : starts)
            if (s.stepMs.count(step))
                ms.push_back(s.stepMs.at(step));
        const auto summary = sumstack::bench::Summarise(ms);
        std::printf("  %-40s %8.1f (%6.1f)\n", step.c_str(), summary.median, summary.max);
    }
    std::vector<double> rss, pss;
    for (const Start& s : starts) {
        rss.push_back(double(s.rssKb) / 1024.0);
        pss.push_back(double(s.pssKb) / 1024.0);
    }
    sumstack::bench::PrintFigure(
        "  RSS with the dialog up, median", sumstack::bench::Summarise(rss).median, "MiB");
    sumstack::bench::PrintFigure(
        "  PSS with the dialog up, median", sumstack::bench::Summarise(pss).median, "MiB");
    int launched = 0;
    for (const Start& s : starts)
        launched += s.busLaunched ? 1 : 0;
    std::printf(
        "  a session bus ran for the display after %d of %zu starts\n", launched, starts.size());
}

// An X display with its window manager for the starts; a display that cannot start ends
// the benchmark.
std::unique_ptr<sumstack::testing::XServer> NewDisplay()
{
    auto x = std::make_unique<sumstack::testing::XServer>(true, false);
    if (!x->Running()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(x->Error()));
        throw Failed {};
    }
    return x;
}

} // namespace

int Measure(int argc, char* argv[]);

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return Child(argc, argv);
    try {
        return Measure(argc, argv);
    } catch (const Failed&) {
        return 1;
    }
}

int Measure(int argc, char* argv[])
{
    const QString runDir
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SUMSTACK_RUN_DIR);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    for (const char* file : { "sumstack.dat", "Sumstack.mid" })
        if (!QFile::copy(runDir + "/" + file, folder.filePath(file))) {
            std::fprintf(stderr, "no %s in %s\n", file, qPrintable(runDir));
            return 1;
        }

    std::printf("dbus-launch %s\n",
        access("/usr/bin/dbus-launch", X_OK) == 0 ? "is installed" : "is not installed");
    // Warm: one display and one HOME for every run, its first run not counted.
    const auto warmDisplay = NewDisplay();
    QTemporaryDir warmHome;
    QTemporaryDir warmRuntime;
    const QProcessEnvironment warm
        = FreshSession(*warmDisplay, warmHome.path(), warmRuntime.path());
    StartOnce(self, folder.path(), *warmDisplay, warm);
    std::vector<Start> warmStarts, firstStarts;
    for (int run = 0; run < runs; ++run) {
        warmStarts.push_back(StartOnce(self, folder.path(), *warmDisplay, warm));
        const auto display = NewDisplay();
        QTemporaryDir home;
        QTemporaryDir runtime;
        QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        firstStarts.push_back(StartOnce(
            self, folder.path(), *display, FreshSession(*display, home.path(), runtime.path())));
    }
    Report("warm (the same display and HOME)", warmStarts);
    Report("first start (a new display and window manager, a fresh HOME and XDG_RUNTIME_DIR, "
           "no session bus)",
        firstStarts);
    return 0;
}
