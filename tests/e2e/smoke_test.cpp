// The real program under Xvfb with a window manager: reached from its main menu, the play
// window appears, takes a few keys and closes, and the program ends normally. It runs in
// a copy of the run folder so the run folder itself never changes.

#include "tests/support/menupath.h"
#include "tests/support/xserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using sumstack::testing::XServer;

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies the files of the run folder (the data file and the music beside the program).
bool CopyRunFolder(const QString& from, const QString& to)
{
    bool dataFile = false;
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        if (name == QLatin1String("sumstack"))
            continue;
        if (!QFile::copy(from + "/" + name, to + "/" + name))
            return false;
        dataFile |= name == QLatin1String("sumstack.dat");
    }
    return dataFile;
}

TEST(SumstackSmokeTest, playWindowTakesKeysAndClosesAndTheProgramEnds)
{
    const QString runFolder = qEnvironmentVariable("SUMSTACK_RUN_DIR");
    const QByteArray original = ReadFile(runFolder + "/sumstack.dat");
    ASSERT_FALSE(original.isEmpty()) << "no data file in " << runFolder.toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(CopyRunFolder(runFolder, folder.path()));

    XServer x(true);
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    QProcess program;
    program.setProcessEnvironment(x.Environment());
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(qEnvironmentVariable("SUMSTACK_BINARY"));
    ASSERT_TRUE(program.waitForStarted());

    // The start-up dialog comes first; any typed character leads on to the main menu.
    const QString dialog = x.WaitForWindow("    Sumstack v. 3.12", 20000);
    ASSERT_FALSE(dialog.isEmpty()) << "the start-up dialog did not appear";
    ASSERT_TRUE(sumstack::testing::Activate(x, dialog));
    sumstack::testing::Keys(x, { "Return" });

    QString failure;
    const QString window = sumstack::testing::PlayFromMainMenu(x, 1, &failure);
    ASSERT_FALSE(window.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(x.TypeKeys(window, { "Left", "Right", "Right", "p", "p", "Down" }, 80))
        << "the play window never became the active window";
    EXPECT_EQ(program.state(), QProcess::Running) << "keys must not end the program";

    // Close the play window through the window manager, then whatever window the program
    // shows after it, until it ends.
    QElapsedTimer clock;
    clock.start();
    while (program.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
        const QString active = x.ActiveWindow();
        x.RequestClose(active.isEmpty() ? window : active);
        program.waitForFinished(2000);
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(3000);
        FAIL() << "the program did not end after its windows were closed";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(ReadFile(runFolder + "/sumstack.dat"), original) << "the run folder changed";
}

} // namespace
