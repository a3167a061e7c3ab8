#pragma once

#include "tests/support/menupath.h"
#include "tests/support/xserver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace sumstack::testing {

inline QString Binary() { return qEnvironmentVariable("SUMSTACK_BINARY"); }

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The data file as the build writes it for a new player (the run folder's own may hold a
// player's scores by now).
inline QByteArray DefaultDataFile()
{
    return ReadFile(qEnvironmentVariable("SUMSTACK_DEFAULT_DATAFILE"));
}

// The first window named exactly `name` once one is shown on the display; its id, or an
// empty string when none shows within the time.
inline QString WaitForShownOn(const XServer& x, const QString& name, int timeoutMs)
{
    const QString pattern = "^" + QRegularExpression::escape(name) + "$";
    QElapsedTimer clock;
    clock.start();
    do {
        const QString ids
            = x.Tool("xdotool", { "search", "--onlyvisible", "--name", pattern }).trimmed();
        if (!ids.isEmpty())
            return ids.section('\n', 0, 0);
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

// Lays out a run folder for the program: the default data file with its language and
// screen mode bytes set (0 keeps the default's), and the build's music beside it.
inline bool LayOutRunFolder(const QString& folder, char language, char screenMode)
{
    QByteArray bytes = DefaultDataFile();
    if (bytes.size() != 2231)
        return false;
    if (language)
        bytes[0] = language;
    if (screenMode)
        bytes[1] = screenMode;
    QFile f(folder + "/sumstack.dat");
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return QFile::copy(
        qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid", folder + "/Sumstack.mid");
}

inline const QString DialogTitle = QStringLiteral("    Sumstack v. 3.12");

// Counts the times a file in a folder is written: renamed into place (the safe way of
// replacing a file) or changed where it is. Opening it for reading and writing alone does
// not count.
class WriteCounter {
public:
    explicit WriteCounter(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), IN_MODIFY | IN_MOVED_TO);
    }
    ~WriteCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Valid() const { return m_fd >= 0; }

    // The writes of the named file since the last call.
    int Writes(const QByteArray& name)
    {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        ssize_t length = 0;
        while ((length = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len && name == event->name)
                    ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int m_fd = -1;
};

// The real program in a folder of its own under a private X server with a window manager.
// Base is the kind of test: a plain one, or one over a table of cases.
template <class Base = ::testing::Test> struct ProgramFixtureOf : Base {
    XServer x { true, true };
    QTemporaryDir folder;
    QProcess program;

    void SetUp() override
    {
        ASSERT_TRUE(x.Running()) << x.Error().toStdString();
        ASSERT_TRUE(folder.isValid());
        // The program opens its music as it starts and stops without it.
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid",
            folder.filePath("Sumstack.mid")));
        QProcessEnvironment env = x.Environment();
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }

    void WriteDataFile(const QByteArray& bytes)
    {
        QFile f(folder.filePath("sumstack.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The window once it is shown (windows are created hidden at start-up, with their
    // names); its id, or an empty string.
    QString WaitForShown(const QString& name, int timeoutMs = 20000) const
    {
        return WaitForShownOn(x, name, timeoutMs);
    }

    // The window the window manager holds active, as xdotool names windows.
    QString ActiveWindow() const { return x.Tool("xdotool", { "getactivewindow" }).trimmed(); }

    bool WaitForActive(const QString& window, int timeoutMs = 10000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (ActiveWindow() == window)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Waits for the start-up dialog to be the active window and returns its id.
    QString WaitForDialog()
    {
        const QString dialog = WaitForShown(DialogTitle);
        EXPECT_FALSE(dialog.isEmpty()) << "no start-up dialog";
        EXPECT_TRUE(WaitForActive(dialog)) << "the dialog did not become the active window";
        return dialog;
    }

    // Leaves the start-up dialog with a typed character.
    void PassStartDialog()
    {
        WaitForDialog();
        // Typed through the server as the later keys are: a key sent to a window and the
        // same key typed later must not meet in the program's keyboard state.
        Keys(x, { "Return" });
    }

    // From the start: the dialog left with a key, then Game, Adding, the level typed in
    // the chooser and Enter; the play window, active, or an empty string.
    QString PlayFromStart(int level)
    {
        PassStartDialog();
        QString failure;
        const QString window = PlayFromMainMenu(x, level, &failure);
        EXPECT_FALSE(window.isEmpty()) << failure.toStdString();
        if (window.isEmpty())
            return window;
        x.Tool("xdotool", { "windowactivate", "--sync", window });
        EXPECT_TRUE(WaitForActive(window));
        return window;
    }
};

using ProgramFixture = ProgramFixtureOf<>;

} // namespace sumstack::testing
