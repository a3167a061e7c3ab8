// Start-up faults of the real program: a data file or a music file that is no regular
// file, or cannot be read, stops the program at once with the error box and exit code 1,
// the same message on stderr as one line with the file's full path, and nothing written.
// A signal while the box is shown ends the program with the failure, not a crash.

#include "tests/support/programfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sumstack::testing;

enum class Target { DataFile, MusicFile };

// What stands in the file's place before the start.
enum class Fault { Folder, Pipe, LinkToZero, Unreadable, Missing };

struct FaultCase {
    const char* name;
    Target target;
    Fault fault;
    // The one line on stderr after "sumstack: ", with %1 for the file's full path.
    const char* line;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

struct StartUpFaultFixture : ProgramFixtureOf<::testing::TestWithParam<FaultCase>> {
    QByteArray data = DefaultDataFile();
    QElapsedTimer clock;

    QString FileOf(Target target) const
    {
        return folder.filePath(target == Target::DataFile ? "sumstack.dat" : "Sumstack.mid");
    }

    void Spoil(Target target, Fault fault)
    {
        const QString file = FileOf(target);
        QFile::remove(file);
        const QByteArray path = QFile::encodeName(file);
        switch (fault) {
        case Fault::Folder:
            ASSERT_TRUE(QDir().mkdir(file));
            break;
        case Fault::Pipe:
            ASSERT_EQ(::mkfifo(path.constData(), 0666), 0);
            break;
        case Fault::LinkToZero:
            ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
            break;
        case Fault::Unreadable: {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(target == Target::DataFile
                    ? data
                    : ReadFile(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid"));
            f.close();
            ASSERT_EQ(::chmod(path.constData(), 0), 0);
            break;
        }
        case Fault::Missing:
            break;
        }
    }

    // Starts the program; for an unreadable file as the user "nobody" when this test runs
    // as root (root reads any file, whatever its bits say).
    void StartProgram(const FaultCase& c)
    {
        program.setProcessChannelMode(QProcess::SeparateChannels);
        clock.start();
        if (c.fault == Fault::Unreadable && ::geteuid() == 0) {
            ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
            if (c.target == Target::MusicFile)
                ::chmod(QFile::encodeName(FileOf(Target::DataFile)).constData(), 0666);
            QProcessEnvironment env = program.processEnvironment();
            env.insert("XDG_RUNTIME_DIR", folder.path());
            env.insert("HOME", folder.path());
            program.setProcessEnvironment(env);
            program.start(
                "setpriv", { "--reuid=nobody", "--regid=nogroup", "--clear-groups", Binary() });
        } else {
            program.start(Binary());
        }
        ASSERT_TRUE(program.waitForStarted());
    }

    // Waits for the error box; the milliseconds it took, or -1.
    qint64 WaitForBox(QString& box)
    {
        box = x.WaitForWindow("Application Error", 10000);
        return box.isEmpty() ? -1 : clock.elapsed();
    }

    // The program's stderr lines that are its own (not the platform's warnings).
    QStringList OwnLines()
    {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(program.readAllStandardError()).split('\n'))
            if (line.startsWith("sumstack: "))
                lines << line;
        return lines;
    }
};

// Each fault: the box within a few seconds, exit code 1, the line on stderr, the data file
// as it was, and no new file in the folder.
TEST_P(StartUpFaultFixture, stopsAtOnceWithTheBoxAndExitCodeOne)
{
    const FaultCase& c = GetParam();
    ASSERT_EQ(data.size(), 2231);
    WriteDataFile(data);
    Spoil(c.target, c.fault);
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
    StartProgram(c);
    QString box;
    const qint64 ms = WaitForBox(box);
    ASSERT_GE(ms, 0) << "no error box";
    std::cout << "[ figure ] " << c.name << ": box after " << ms << " ms\n";
    EXPECT_LT(ms, 5000);
    EXPECT_TRUE(x.IconSizes(box).contains(QSize(32, 32))) << "the box has the program's icon";
    ASSERT_TRUE(x.Activate(box));
    ASSERT_TRUE(x.RequestClose(box));
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString full = QDir(folder.path()).canonicalPath() + "/"
        + (c.target == Target::DataFile ? "sumstack.dat" : "Sumstack.mid");
    EXPECT_EQ(OwnLines().join('\n').toStdString(),
        ("sumstack: " + QString::fromUtf8(c.line).arg(full)).toStdString());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), before);
    if (c.target == Target::MusicFile) {
        EXPECT_EQ(ReadFile(folder.filePath("sumstack.dat")), data);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, StartUpFaultFixture,
    ::testing::Values(
        FaultCase { "dataFolder", Target::DataFile, Fault::Folder, "I/O error 21: %1" },
        FaultCase { "dataPipe", Target::DataFile, Fault::Pipe, "File access denied: %1" },
        FaultCase {
            "dataLinkToZero", Target::DataFile, Fault::LinkToZero, "File access denied: %1" },
        FaultCase {
            "dataUnreadable", Target::DataFile, Fault::Unreadable, "File access denied: %1" },
        FaultCase { "dataMissing", Target::DataFile, Fault::Missing, "File not found: %1" },
        FaultCase { "musicFolder", Target::MusicFile, Fault::Folder,
            "The music file \"Sumstack.mid\" cannot be opened: it is a folder: %1" },
        FaultCase { "musicPipe", Target::MusicFile, Fault::Pipe,
            "The music file \"Sumstack.mid\" cannot be opened: it is not a regular file: %1" },
        FaultCase { "musicLinkToZero", Target::MusicFile, Fault::LinkToZero,
            "The music file \"Sumstack.mid\" cannot be opened: it is not a regular file: %1" },
        FaultCase { "musicUnreadable", Target::MusicFile, Fault::Unreadable,
            "The music file \"Sumstack.mid\" cannot be opened: Permission denied: %1" }),
    [](const auto& info) { return std::string(info.param.name); });

struct SignalCase {
    const char* name;
    int signal;
    Target target; // the file that is missing
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

struct SignalAtBoxFixture : ProgramFixtureOf<::testing::TestWithParam<SignalCase>> { };

// A signal while the box is shown: the failure stands (exit code 1), nothing is written,
// and the program does not crash on windows that were never made.
TEST_P(SignalAtBoxFixture, endsWithExitCodeOneAndWritesNothing)
{
    const SignalCase& c = GetParam();
    const QByteArray data = DefaultDataFile();
    ASSERT_EQ(data.size(), 2231);
    if (c.target == Target::DataFile) {
        QFile::remove(folder.filePath("sumstack.dat"));
    } else {
        WriteDataFile(data);
        QFile::remove(folder.filePath("Sumstack.mid"));
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_FALSE(x.WaitForWindow("Application Error", 10000).isEmpty()) << "no error box";
    ::kill(pid_t(program.processId()), c.signal);
    ASSERT_TRUE(program.waitForFinished(10000)) << "the signal did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "a crash or the signal's death";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), before);
    if (c.target == Target::MusicFile) {
        EXPECT_EQ(ReadFile(folder.filePath("sumstack.dat")), data);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtBoxFixture,
    ::testing::Values(SignalCase { "termAtDataBox", SIGTERM, Target::DataFile },
        SignalCase { "intAtDataBox", SIGINT, Target::DataFile },
        SignalCase { "hupAtDataBox", SIGHUP, Target::DataFile },
        SignalCase { "termAtMusicBox", SIGTERM, Target::MusicFile }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
