#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using sumstack::testing::XServer;

namespace {

QString Binary() { return qEnvironmentVariable("SUMSTACK_BINARY"); }

QByteArray DefaultDataFile()
{
    QFile f(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/sumstack.dat");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ProgramFixture : ::testing::Test {
    XServer x { true };
    QTemporaryDir folder;
    QProcess program;

    void SetUp() override
    {
        ASSERT_TRUE(x.Running()) << x.Error().toStdString();
        ASSERT_TRUE(folder.isValid());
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

    // Waits for the error box, reads nothing from it but its existence, and dismisses it.
    void DismissErrorBox()
    {
        const QString box = x.WaitForWindow("Application Error");
        ASSERT_FALSE(box.isEmpty()) << "no error box appeared";
        x.Tool("xdotool", { "windowactivate", "--sync", box });
        x.Tool("xdotool", { "key", "--window", box, "Return" });
    }
};

// Without its data file the program must stop before any window, with exit code 1.
TEST_F(ProgramFixture, missingDataFileStopsWithExitCodeOne)
{
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath("sumstack.dat"))) << "nothing may be written";
    EXPECT_TRUE(x.WaitForWindow("Sumstack 3.1 Play         ", 300).isEmpty());
}

TEST_F(ProgramFixture, shortDataFileStopsAndIsLeftAlone)
{
    const QByteArray shortFile = DefaultDataFile().left(2230);
    ASSERT_EQ(shortFile.size(), 2230);
    WriteDataFile(shortFile);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    DismissErrorBox();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shortFile);
}

// A normal run ends with exit code 0 and writes the data file back at its fixed size.
TEST_F(ProgramFixture, normalRunSavesTheDataFile)
{
    QByteArray bytes = DefaultDataFile();
    ASSERT_EQ(bytes.size(), 2231);
    bytes.append(QByteArray(769, 'x')); // a longer file is cut back to one record
    bytes[3] = 7;
    WriteDataFile(bytes);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    const QString window = x.WaitForWindow("Sumstack 3.1 Play         ");
    ASSERT_FALSE(window.isEmpty());
    x.Tool("xdotool", { "windowactivate", "--sync", window });
    QThread::msleep(300);
    x.Tool("xdotool", { "key", "--window", window, "Left", "Right", "Down", "x" });
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    QFile f(folder.filePath("sumstack.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 2231);
    EXPECT_EQ(saved[3], char(1));
    EXPECT_EQ(saved.mid(5), bytes.mid(5, 2231 - 5));
}

} // namespace
