// How fast the program is ready for the player, and how much memory it holds then: the
// time from starting the program to its main menu drawn and taking input, as the median
// of ten starts, and the resident memory with the main menu shown.
//
//   sumstack_menu_bench [RUN_DIR]    (on an X display: menu-bench.sh starts Xvfb and openbox)
//
// Each start is a fresh process, the whole program as the main routine runs it, in a
// scratch folder with a copy of the data file; it reports once the main menu has painted
// and the event loop has come round again, then closes the main menu.

#include "app/session.h"
#include "tools/bench/benchsupport.h"
#include "ui/mainmenu/mainmenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The child: the program itself, watched for the main menu's first paint.
class ReadyWatcher : public QObject {
public:
    explicit ReadyWatcher(sumstack::app::Session& session)
        : m_session(session)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_reported && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_session.Menu()) {
            m_reported = true;
            // Once the loop comes round after the paint, input is taken.
            QTimer::singleShot(0, [this] {
                std::printf("ready %ld\n", ResidentKb());
                std::fflush(stdout);
                m_session.Menu().close();
            });
        }
        return false;
    }

private:
    sumstack::app::Session& m_session;
    bool m_reported = false;
};

int Child(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sumstack::app::Session session;
    ReadyWatcher watcher(session);
    app.installEventFilter(&watcher);
    return session.Run();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return Child(argc, argv);

    const QString runDir
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SUMSTACK_RUN_DIR);
    QTemporaryDir folder;
    if (!QFile::copy(runDir + "/sumstack.dat", folder.filePath("sumstack.dat"))) {
        std::fprintf(stderr, "no data file in %s\n", qPrintable(runDir));
        return 1;
    }
    std::vector<double> times;
    std::vector<double> memory;
    for (int run = 0; run < 10; ++run) {
        QProcess child;
        child.setWorkingDirectory(folder.path());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(QString::fromLocal8Bit(argv[0]), { "--child" });
        QByteArray line;
        while (child.waitForReadyRead(20000)) {
            line += child.readAll();
            if (line.contains('\n'))
                break;
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        child.waitForFinished(10000);
        if (!line.startsWith("ready ")) {
            std::fprintf(stderr, "run %d: the main menu never got ready\n", run + 1);
            return 1;
        }
        times.push_back(ms);
        memory.push_back(line.mid(6).trimmed().toDouble() / 1024.0);
    }
    const auto t = sumstack::bench::Summarise(times);
    const auto m = sumstack::bench::Summarise(memory);
    sumstack::bench::PrintFigure("start to main menu ready, median of 10", t.median, "ms");
    sumstack::bench::PrintFigure("start to main menu ready, slowest of 10", t.max, "ms");
    sumstack::bench::PrintFigure(
        "resident memory with the main menu shown, median", m.median, "MiB");
    return 0;
}
