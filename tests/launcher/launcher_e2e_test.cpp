// The real launcher program in a scratch install whose game only says where it was
// started: the folder it readies, its message box for what it cannot mend (under a private
// X server, found by its title and closed as a user would), its line on the error output,
// and many pairs of first starts at the same moment.
#include "tests/launcher/scratchtree.h"
#include "tests/support/xserver.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sumstack::testing;

// Stands in for the game: writes the folder it runs in and the number of its arguments.
const char* const FakeGame = "#!/bin/sh\n"
                             "printf '%s %s\\n' \"$(pwd)\" \"$#\" >> \"$SUMSTACK_FAKE_REPORT\"\n";

struct InstalledLauncher : ::testing::Test {
    ScratchTree tree;
    std::string launcher;
    std::string report;

    void SetUp() override
    {
        ASSERT_TRUE(tree.Valid());
        ASSERT_TRUE(OpenToEveryone(tree.Root()));
        launcher = tree.Path("prefix/bin/sumstack");
        report = tree.Path("report");
        ASSERT_TRUE(MakeFolder(tree.Path("prefix/bin")));
        ASSERT_TRUE(MakeFolder(tree.Path("prefix/libexec/sumstack")));
        ASSERT_TRUE(QFile::copy(
            qEnvironmentVariable("SUMSTACK_LAUNCHER"), QString::fromStdString(launcher)));
        ASSERT_TRUE(WriteFile(tree.Path("prefix/libexec/sumstack/sumstack"), FakeGame));
        ASSERT_EQ(::chmod(tree.Path("prefix/libexec/sumstack/sumstack").c_str(), 0755), 0);
        ASSERT_TRUE(WriteFile(report, ""));
        ASSERT_EQ(::chmod(report.c_str(), 0666), 0);
    }

    // An environment without a desktop, HOME and XDG_DATA_HOME as given (unset when
    // empty).
    QProcessEnvironment Environment(const std::string& home, const std::string& dataHome) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HOME",
                 "XDG_DATA_HOME", "XDG_RUNTIME_DIR" })
            env.remove(name);
        if (!home.empty())
            env.insert("HOME", QString::fromStdString(home));
        if (!dataHome.empty())
            env.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
        env.insert("SUMSTACK_FAKE_REPORT", QString::fromStdString(report));
        return env;
    }

    // Starts the launcher, as the other account when asked.
    void Start(QProcess& process, const QProcessEnvironment& env, bool asOther) const
    {
        process.setProcessEnvironment(env);
        process.setWorkingDirectory("/");
        if (asOther)
            process.start("setpriv",
                { "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                    QString::fromStdString(launcher) });
        else
            process.start(QString::fromStdString(launcher), QStringList {});
    }
};

TEST_F(InstalledLauncher, startsTheGameWithoutArgumentsInTheReadiedFolder)
{
    const std::string folder = tree.Path("data/sumstack");
    QProcess process;
    Start(process, Environment("", tree.Path("data")), false);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(ReadAll(report), folder + " 0\n");
    EXPECT_EQ(ReadAll(folder + "/sumstack.dat"), DefaultBytes);
    EXPECT_EQ(LinkTarget(folder + "/Sumstack.mid"), tree.Installed() + "/Sumstack.mid");
}

TEST_F(InstalledLauncher, aReadOnlyFolderWithAWritableFileAndTheRightLinkStartsTheGame)
{
    if (!CanRunAsAnotherAccount())
        GTEST_SKIP() << "needs root to run as another account";
    const std::string folder = tree.Path("data/sumstack");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteFile(folder + "/sumstack.dat", "the player's scores"));
    ASSERT_TRUE(GiveToTheOtherAccount(folder + "/sumstack.dat"));
    ASSERT_EQ(
        ::symlink((tree.Installed() + "/Sumstack.mid").c_str(), (folder + "/Sumstack.mid").c_str()),
        0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    QProcess process;
    Start(process, Environment("", tree.Path("data")), true);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(ReadAll(report), folder + " 0\n");
}

struct FailureCase {
    const char* name;
    bool asOther; // run as an account that owns none of the scratch files
    // Spoils the scratch install; sets the home and the data folder to start with.
    void (*spoil)(ScratchTree&, std::string& home, std::string& dataHome);
    const char* line; // the error line, with {root} for the scratch folder
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::string Filled(std::string text, const std::string& root)
{
    for (std::size_t at; (at = text.find("{root}")) != std::string::npos;)
        text.replace(at, 6, root);
    return text;
}

std::string AccountHome()
{
    const passwd* other = ::getpwnam("nobody");
    return other ? other->pw_dir : "";
}

const FailureCase FailureCases[] = {
    { "dataFolderBelowAFile", false,
        [](ScratchTree& t, std::string&, std::string& data) {
            WriteFile(t.Path("file"), "");
            data = t.Path("file/data");
        },
        "Sumstack cannot create the player's folder {root}/file/data/sumstack: Not a "
        "directory" },
    { "folderNotWritable", true,
        [](ScratchTree& t, std::string&, std::string& data) {
            MakeFolder(t.Path("locked"));
            data = t.Path("locked");
        },
        "Sumstack cannot create the player's folder {root}/locked/sumstack: Permission "
        "denied" },
    { "homeAndDataFolderUnset", true, [](ScratchTree&, std::string&, std::string&) {},
        "Sumstack cannot create the player's folder {account}/.local/share/sumstack: "
        "Permission denied" },
    { "defaultFileMissing", false,
        [](ScratchTree& t, std::string& home, std::string&) {
            ::unlink((t.Installed() + "/sumstack.dat").c_str());
            home = t.Path("home");
        },
        "Sumstack cannot read the default data file "
        "{root}/prefix/share/sumstack/defaults/sumstack.dat: No such file or directory" },
    { "gameMissing", false,
        [](ScratchTree& t, std::string& home, std::string&) {
            ::unlink(t.Path("prefix/libexec/sumstack/sumstack").c_str());
            home = t.Path("home");
        },
        "Sumstack cannot start the game {root}/prefix/libexec/sumstack/sumstack: No such "
        "file or directory" },
};

struct LauncherFailure : InstalledLauncher, ::testing::WithParamInterface<FailureCase> {
    std::string ExpectedLine() const
    {
        std::string line = Filled(GetParam().line, tree.Root());
        if (const auto at = line.find("{account}"); at != std::string::npos)
            line.replace(at, 9, AccountHome());
        return line + "\n";
    }

    bool Prepare(QProcessEnvironment& env)
    {
        if (GetParam().asOther && !CanRunAsAnotherAccount())
            return false;
        std::string home, dataHome;
        GetParam().spoil(tree, home, dataHome);
        env = Environment(home, dataHome);
        return true;
    }
};

// Without a desktop the line on the error output is all there is; the launcher ends at
// once with exit code 1.
TEST_P(LauncherFailure, withoutADesktopSaysWhatOnTheErrorOutput)
{
    QProcessEnvironment env;
    if (!Prepare(env))
        GTEST_SKIP() << "needs root to run as another account";
    QProcess process;
    Start(process, env, GetParam().asOther);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(), ExpectedLine());
    EXPECT_EQ(ReadAll(report), "") << "the game must not start";
}

// On a desktop the same failure is shown in a message box; the launcher ends with exit
// code 1 when the player closes it.
TEST_P(LauncherFailure, onADesktopShowsAMessageBoxAndEndsWhenItIsClosed)
{
    QProcessEnvironment env;
    if (!Prepare(env))
        GTEST_SKIP() << "needs root to run as another account";
    XServer x(true);
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    env.insert("DISPLAY", x.Display());
    QProcess process;
    Start(process, env, GetParam().asOther);
    ASSERT_TRUE(process.waitForStarted());
    QString box;
    WaitUntil(
        [&] {
            box = x.Tool("xdotool", { "search", "--onlyvisible", "--name", "^Sumstack$" })
                      .section('\n', 0, 0);
            return !box.isEmpty();
        },
        20000);
    ASSERT_FALSE(box.isEmpty()) << "no message box; the launcher wrote: "
                                << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.state(), QProcess::Running) << "the launcher must wait for the box";
    EXPECT_TRUE(x.TypeKeys(box, { "Return" }));
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().toStdString().starts_with(ExpectedLine()));
    EXPECT_EQ(ReadAll(report), "") << "the game must not start";
}

// A display that cannot be reached ends a Qt program at once; the box is shown by a child,
// so the launcher still says what failed and ends with exit code 1.
TEST_F(InstalledLauncher, aDisplayThatRefusesTheBoxStillLeavesTheLineAndExitCodeOne)
{
    ASSERT_TRUE(WriteFile(tree.Path("file"), ""));
    QProcessEnvironment env = Environment("", tree.Path("file/data"));
    env.insert("DISPLAY", ":9999"); // no server there
    QProcess process;
    Start(process, env, false);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().toStdString().starts_with(
        "Sumstack cannot create the player's folder " + tree.Root()
        + "/file/data/sumstack: Not a directory\n"));
}

INSTANTIATE_TEST_SUITE_P(Failures, LauncherFailure, ::testing::ValuesIn(FailureCases),
    [](const auto& info) { return std::string(info.param.name); });

// Two first starts of the real launcher at the same moment, many times: both start the
// game, which finds a whole data file.
TEST_F(InstalledLauncher, twoFirstStartsAtOnceBothStartTheGame)
{
    const int pairs = 100;
    int failedPairs = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const std::string dataHome = tree.Path("race" + std::to_string(pair));
        const QProcessEnvironment env = Environment("", dataHome);
        QProcess first, second;
        first.setProcessEnvironment(env);
        second.setProcessEnvironment(env);
        first.start(QString::fromStdString(launcher), QStringList {});
        second.start(QString::fromStdString(launcher), QStringList {});
        const bool ended = first.waitForFinished(10000) && second.waitForFinished(10000);
        if (!ended || first.exitCode() != 0 || second.exitCode() != 0
            || ReadAll(dataHome + "/sumstack/sumstack.dat") != DefaultBytes)
            ++failedPairs;
    }
    EXPECT_EQ(failedPairs, 0) << "of " << pairs << " pairs";
    const std::string started = ReadAll(report);
    EXPECT_EQ(std::count(started.begin(), started.end(), '\n'), 2 * pairs)
        << "every start must reach the game";
}

} // namespace
