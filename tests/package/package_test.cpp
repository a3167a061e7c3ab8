// The Debian package as a school's administrator gets it: built from this build with
// cpack, its name, files and control fields, the checks of the desktop's and Debian's own
// tools, and the game started from the unpacked package under a private X server.
#include "tests/support/xserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using sumstack::testing::WaitUntil;
using sumstack::testing::XServer;

struct Outcome {
    int code = -1;
    QString output; // standard output and error together
};

Outcome RunTool(const QString& program, const QStringList& arguments, int timeoutMs = 300000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return { -1, program + " did not end: " + process.readAll() };
    return { process.exitCode(), QString::fromUtf8(process.readAll()) };
}

// The package, built once for all the tests, unpacked into a scratch root.
struct Package {
    QTemporaryDir scratch;
    QString deb, root, control;
    std::string failure;

    Package()
    {
        const QString name = QStringLiteral("sumstack_3.1_amd64.deb");
        const Outcome built = RunTool(qEnvironmentVariable("SUMSTACK_CPACK"),
            { "--config", qEnvironmentVariable("SUMSTACK_BUILD_DIR") + "/CPackConfig.cmake", "-G",
                "DEB", "-B", scratch.path() });
        deb = scratch.filePath(name);
        root = scratch.filePath("root");
        control = scratch.filePath("control");
        if (built.code != 0 || !QFile::exists(deb)) {
            failure = "cpack made no " + name.toStdString() + ": " + built.output.toStdString();
            return;
        }
        if (RunTool("dpkg-deb", { "-x", deb, root }).code != 0
            || RunTool("dpkg-deb", { "-e", deb, control }).code != 0)
            failure = "the package does not unpack";
    }

    QString Field(const QString& name) const
    {
        return RunTool("dpkg-deb", { "-f", deb, name }).output.trimmed();
    }
};

class DebianPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { package = std::make_unique<Package>(); }
    static void TearDownTestSuite() { package.reset(); }

    void SetUp() override { ASSERT_EQ(package->failure, ""); }

    static std::unique_ptr<Package> package;
};

std::unique_ptr<Package> DebianPackage::package;

// What the desktop, the manual reader and Debian look for, at the places they look.
const char* const ExpectedFiles[] = {
    "usr/bin/sumstack",
    "usr/libexec/sumstack/sumstack",
    "usr/share/sumstack/defaults/sumstack.dat",
    "usr/share/sumstack/defaults/Sumstack.mid",
    "usr/share/applications/sumstack.desktop",
    "usr/share/metainfo/example.sumstack.Sumstack.metainfo.xml",
    "usr/share/icons/hicolor/16x16/apps/sumstack.svg",
    "usr/share/icons/hicolor/24x24/apps/sumstack.svg",
    "usr/share/icons/hicolor/32x32/apps/sumstack.svg",
    "usr/share/icons/hicolor/scalable/apps/sumstack.svg",
    "usr/share/man/man6/sumstack.6.gz",
    "usr/share/doc/sumstack/copyright",
    "usr/share/doc/sumstack/copyright.dejavu-fonts",
    "usr/share/doc/sumstack/changelog.gz",
};

TEST_F(DebianPackage, holdsTheGameItsDataAndWhatTheDesktopLooksFor)
{
    QStringList files;
    for (QDirIterator it(package->root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(package->root).relativeFilePath(it.next());
    files.sort();
    QStringList expected;
    for (const char* file : ExpectedFiles)
        expected << file;
    expected.sort();
    EXPECT_EQ(files, expected);
    for (const char* program : { "usr/bin/sumstack", "usr/libexec/sumstack/sumstack" }) {
        const QString described = RunTool("file", { QDir(package->root).filePath(program) }).output;
        EXPECT_TRUE(described.contains("ELF 64-bit") && described.contains(", stripped"))
            << described.toStdString();
    }
}

TEST_F(DebianPackage, controlFieldsNameTheGameAndEverythingItLoads)
{
    EXPECT_EQ(package->Field("Package"), "sumstack");
    EXPECT_EQ(package->Field("Version"), "3.1");
    EXPECT_EQ(package->Field("Architecture"), "amd64");
    EXPECT_EQ(package->Field("Section"), "education");
    const QStringList depends = package->Field("Depends").split(", ");
    // The libraries it links (from the libraries themselves) and what it opens by name:
    // the sound libraries at their first call, the SoundFont and the platform plugins.
    for (const char* wanted : { "libc6", "libstdc++6", "libqt6core6", "libqt6gui6",
             "libqt6widgets6", "libsdl2-2.0-0", "libfluidsynth3", "libcanberra0", "libasound2",
             "timgm6mb-soundfont", "qt6-qpa-plugins", "qt6-wayland" }) {
        const bool found = std::any_of(depends.begin(), depends.end(),
            [&](const QString& d) { return d.section(' ', 0, 0) == wanted; });
        EXPECT_TRUE(found) << wanted << " missing from " << depends.join(", ").toStdString();
    }
    // The music's way to the sound server is recommended, not required: without it the
    // music takes another driver.
    EXPECT_EQ(package->Field("Recommends"), "libasound2-plugins");
    // The fonts and the window icon's pixels are compiled into the program: no font
    // package is needed, nor the SVG library.
    for (const QString& d : depends) {
        EXPECT_FALSE(d.startsWith(QLatin1String("fonts-"))) << d.toStdString();
        EXPECT_NE(d.section(' ', 0, 0), QLatin1String("libqt6svg6"));
    }
}

// Without maintainer scripts, installing or removing the package touches only its own
// files under /usr: every player's folder stays as it is.
TEST_F(DebianPackage, hasNoScriptsThatCouldTouchPlayersFolders)
{
    QStringList entries = QDir(package->control).entryList(QDir::Files);
    entries.sort();
    EXPECT_EQ(entries, (QStringList { "control", "md5sums" }));
}

TEST_F(DebianPackage, carriesNoPathOfTheBuild)
{
    if (qEnvironmentVariable("SUMSTACK_SANITIZE") == "ON")
        GTEST_SKIP() << "a sanitizer build names its sources; no package is made from one";
    const QStringList built { qEnvironmentVariable("SUMSTACK_BUILD_DIR"),
        qEnvironmentVariable("SUMSTACK_SOURCE_DIR") };
    for (QDirIterator it(package->root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString& path : built)
            EXPECT_FALSE(bytes.contains(path.toUtf8()))
                << file.fileName().toStdString() << " holds " << path.toStdString();
    }
}

TEST_F(DebianPackage, desktopEntryPassesTheValidatorAndStartsTheLauncher)
{
    const QString entry = package->root + "/usr/share/applications/sumstack.desktop";
    const Outcome checked = RunTool("desktop-file-validate", { entry });
    EXPECT_EQ(checked.code, 0);
    EXPECT_EQ(checked.output, "") << "warnings or hints: " << checked.output.toStdString();
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\nExec=\"/usr/bin/sumstack\"\n"));
    EXPECT_TRUE(text.contains("\nIcon=sumstack\n"));
}

TEST_F(DebianPackage, softwareCentreDataPassesTheValidator)
{
    const Outcome checked = RunTool("appstreamcli",
        { "validate", "--no-net",
            package->root + "/usr/share/metainfo/example.sumstack.Sumstack.metainfo.xml" });
    EXPECT_EQ(checked.code, 0) << checked.output.toStdString();
}

TEST_F(DebianPackage, lintianFindsNoErrorsOrWarnings)
{
    const Outcome checked = RunTool("lintian", { "--no-tag-display-limit", package->deb });
    QStringList findings;
    for (const QString& line : checked.output.split('\n'))
        if (line.startsWith("E: ") || line.startsWith("W: "))
            findings << line;
    EXPECT_EQ(findings.join('\n').toStdString(), "");
    EXPECT_NE(checked.code, -1) << checked.output.toStdString();
}

TEST_F(DebianPackage, manualPageIsSectionSix)
{
    const Outcome page
        = RunTool("gzip", { "-dc", package->root + "/usr/share/man/man6/sumstack.6.gz" });
    EXPECT_EQ(page.code, 0);
    EXPECT_TRUE(page.output.startsWith(".TH SUMSTACK 6 ")) << page.output.left(80).toStdString();
}

// The unpacked package's launcher starts its own game in a new player's folder, and the
// game ends normally on a request to stop.
TEST_F(DebianPackage, theUnpackedGameStarts)
{
    XServer x(true);
    ASSERT_TRUE(x.Running()) << x.Error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess game;
    QProcessEnvironment env = x.Environment();
    env.insert("HOME", home.path());
    env.remove("XDG_DATA_HOME");
    env.insert("SDL_AUDIODRIVER", "dummy");
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(package->root + "/usr/bin/sumstack", QStringList {});
    ASSERT_TRUE(game.waitForStarted());
    EXPECT_FALSE(x.WaitForWindow(QStringLiteral("    Sumstack v. 3.12"), 30000).isEmpty())
        << "no start-up dialog";
    const QString folder = home.filePath(".local/share/sumstack");
    EXPECT_TRUE(QFileInfo(folder + "/sumstack.dat").isFile());
    EXPECT_EQ(QFileInfo(folder + "/Sumstack.mid").symLinkTarget(),
        package->root + "/usr/share/sumstack/defaults/Sumstack.mid");
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
}

} // namespace
