// The whole start-up of a session on the virtual console and the offscreen platform: the
// settings as loaded, the screen class, the switches, the order in which the windows come,
// the dialog's place, the slow-start measurement, and a data file written only once.
#include "app/session.h"
#include "app/splash/splashwindow.h"
#include "app/startdialog/startdialog.h"
#include "info/infowindow.h"
#include "play/playwindow.h"
#include "tests/support/virtualconsole.h"
#include "widgets/picture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace sumstack;
using sumstack::app::Session;
using sumstack::engine::TimeOfDay;
using sumstack::testing::VirtualConsole;

// Gives back an empty array when the variable is unset or the file cannot be opened, so the
// failure shows up at the size check in WriteData and not here.
QByteArray DefaultDataFile()
{
    QFile f(qEnvironmentVariable("SUMSTACK_DEFAULT_DATAFILE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A session started in a folder of its own, with the bytes 0..2 of the data file
// (language, screen mode, colour scheme) as given.
struct StartUpFixture : ::testing::Test {
    // Removes itself with its contents when the fixture is destroyed, which comes after TearDown
    // has moved the process out of it.
    QTemporaryDir folder;
    // Read while the fixture is constructed, before SetUp changes the current folder, so TearDown
    // can put the old one back.
    QString previous = QDir::currentPath();
    // Declared before session because the session is handed a raw pointer to it: members are
    // destroyed in reverse order, so the session goes first.
    std::unique_ptr<VirtualConsole> console;
    std::unique_ptr<Session> session;
    // Filled by the step hook in Start and never cleared, so a test that starts twice would find
    // both runs in it, one after the other.
    std::vector<std::string> steps;

    // The session is given no path for its data file, so the folder must be current before a test
    // calls Load. The values written here (English, partial screen, simple colours) are what a
    // test gets unless it calls WriteData again before Start.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        WriteData(1, 2, 1);
    }
    // The session is ended while its own folder is still the current one; only then is the
    // previous folder restored.
    void TearDown() override
    {
        session.reset();
        QDir::setCurrent(previous);
    }

    // Takes a complete default file and replaces only its first three bytes, so the rest stays as
    // delivered. Values out of range are written as they are, which the fallback test relies on.
    void WriteData(int language, int mode, int scheme)
    {
        QByteArray bytes = DefaultDataFile();
        // Stands before the writes by index, since an empty array has no bytes 0 to 2 to replace.
        ASSERT_EQ(bytes.size(), 2231);
        bytes[0] = char(language);
        bytes[1] = char(mode);
        bytes[2] = char(scheme);
        QFile f(folder.filePath("sumstack.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Starts up to the dialog; the time of day jumps by startUpMs while the splash paints.
    void Start(QSize screen = { 1024, 768 }, TimeOfDay at = { 10, 0, 0, 0 }, int64_t startUpMs = 0)
    {
        // Replaces the console first, so a test that starts again must reset the session
        // beforehand; otherwise the old session would be left with a pointer to a destroyed
        // console.
        console = std::make_unique<VirtualConsole>(at);
        bool jumped = false;
        console->OnMessages([this, &jumped, startUpMs] {
            // Messages may be processed more than once during start-up, but the clock may move
            // only once, or the measured time would be a multiple of startUpMs.
            if (!jumped) {
                jumped = true;
                console->ShiftTimeOfDay(startUpMs);
            }
        });
        session
            = std::make_unique<Session>(Session::Devices { console.get(), nullptr, {}, screen });
        // Set before Load and CreateWindows so that the first window's step is recorded too.
        session->SetStepHook([this](std::string_view step) {
            std::string line(step);
            // The state of the splash is noted at the moment of each creation, as it cannot be
            // found out afterwards. The splash's own step, TForm5, gets no such note.
            if (line.ends_with("created") && line != "TForm5 created")
                line += session->Splash().isVisible() ? " (splash visible)" : " (splash hidden)";
            steps.push_back(line);
        });
        // Both calls return an error text or nothing, so an empty result means success. The
        // settings are loaded first, and the windows are made from them.
        ASSERT_FALSE(session->Load().has_value());
        ASSERT_FALSE(session->CreateWindows().has_value());
        // The handler holds a reference to the local variable jumped, so it is taken out before
        // that variable ends.
        console->OnMessages({});
    }
};

TEST_F(StartUpFixture, settingsOutOfRangeBecomeEnglishSimplePartial)
{
    // All three bytes are outside their ranges. The scheme is tried from below with 0, the other
    // two from above.
    WriteData(7, 9, 0);
    Start();
    EXPECT_EQ(session->State().language, Language::English);
    EXPECT_EQ(session->State().colourScheme, ColourScheme::Simple);
    EXPECT_EQ(session->State().screenMode, ScreenMode::Partial);
    EXPECT_EQ(session->State().operation, Operation::None);
}

TEST_F(StartUpFixture, storedSettingsInRangeAreKept)
{
    // Each value differs from its fallback (English, partial, simple), so a load that ignored the
    // file would fail here.
    WriteData(3, 1, 2);
    Start();
    EXPECT_EQ(session->State().language, Language::Dutch);
    EXPECT_EQ(session->State().colourScheme, ColourScheme::Sophisticated);
    EXPECT_EQ(session->State().screenMode, ScreenMode::Full);
}

TEST_F(StartUpFixture, screenSizesSnapToTheirClass)
{
    // Height and width are judged separately: 1024 by 600 keeps the width of the largest class
    // with the height of the middle one. A size between classes goes down (864 to 768), one below
    // the smallest goes up (400 to 480).
    struct Case {
        QSize screen;
        int16_t height;
        int16_t width;
    };
    const Case cases[] = { { { 1152, 864 }, 768, 1024 }, { { 800, 600 }, 600, 800 },
        { { 640, 400 }, 480, 640 }, { { 1024, 600 }, 600, 1024 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        session.reset();
        Start(c.screen);
        EXPECT_EQ(session->State().screenClass.height, c.height);
        EXPECT_EQ(session->State().screenClass.width, c.width);
    }
}

// Start is not used here, because the two switches must be set the wrong way round after the
// session is made and before Load runs.
TEST_F(StartUpFixture, musicStartsOffAndSoundOnWhateverWasBefore)
{
    console = std::make_unique<VirtualConsole>();
    session = std::make_unique<Session>(
        Session::Devices { console.get(), nullptr, {}, QSize(800, 600) });
    session->State().musicOn = 1;
    session->State().soundEffectsOn = 0;
    ASSERT_FALSE(session->Load().has_value());
    EXPECT_EQ(session->State().musicOn, 0);
    EXPECT_EQ(session->State().soundEffectsOn, 1);
}

// The splash comes first, and every other window is created behind it in the fixed
// order, the dialog last; the splash is painted as soon as it is there (on this platform
// at once), and goes when the dialog shows.
TEST_F(StartUpFixture, windowsAreCreatedInOrderBehindTheSplash)
{
    Start();
    const std::vector<std::string> expected {
        "TForm5 created",
        "TForm1 created (splash visible)",
        "splash shown",
        "splash in front",
        "TForm2 created (splash visible)",
        "splash in front",
        "Tplayform created (splash visible)",
        "splash in front", // the high-score window's own creation brings it
        "TFormHS created (splash visible)",
        "splash in front", // and the level chooser's
        "TKiesNivAdd created (splash visible)",
        "TForm3 created (splash visible)",
        "TForm3 shown",
    };
    // The whole list is compared, so an extra, missing or moved step fails as well as a wrong
    // splash state.
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(session->Splash().isVisible());
    EXPECT_TRUE(session->Dialog().isVisible());
    EXPECT_FALSE(session->Info().isVisible());
    EXPECT_FALSE(session->Play().isVisible());
    EXPECT_GE(console->ProcessCount(), 1) << "the splash must get a chance to paint";
    // Drawn while the window system maps the dialog: its first paint only copies it.
    EXPECT_TRUE(session->Dialog().Image2()->KeptImageReady());
}

TEST_F(StartUpFixture, splashSaysLoadingInTheLanguageAndStandsCentred)
{
    // Language 4 has the same text as language 1.
    const struct {
        int language;
        const char* text;
    } cases[] = { { 1, "Loading...." }, { 2, "Cargando.." }, { 3, "Aan het laden.." },
        { 4, "Loading...." } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        session.reset();
        WriteData(c.language, 2, 1);
        Start({ 800, 600 });
        const app::SplashWindow& splash = session->Splash();
        EXPECT_EQ(splash.Label3()->text().toStdString(), c.text);
        // With a splash of 264 by 132 on 800 by 600 this is the point (268, 234).
        EXPECT_EQ(splash.pos(), QPoint((800 - 264) / 2, (600 - 132) / 2));
    }
}

TEST_F(StartUpFixture, dialogStandsWhereTheTableSays)
{
    // Mode 1 is the full screen and mode 2 the partial one. Only two of the six combinations set a
    // height of their own, 368 and 369; the others keep 386.
    struct Case {
        QSize screen;
        int mode;
        QPoint at;
        int clientHeight;
    };
    // The outer heights 393 and 394 less the dialog's 25-pixel frame.
    const Case cases[] = {
        { { 800, 600 }, 2, { 165, 158 }, 393 - 25 },
        { { 1024, 768 }, 2, { 245, 240 }, 386 },
        { { 640, 480 }, 2, { 72, 30 }, 386 },
        { { 800, 600 }, 1, { 146, 146 }, 386 },
        { { 1024, 768 }, 1, { 245, 220 }, 386 },
        { { 640, 480 }, 1, { 80, 82 }, 394 - 25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.height()) + " mode " + std::to_string(c.mode));
        session.reset();
        WriteData(1, c.mode, 1);
        Start(c.screen);
        EXPECT_EQ(session->Dialog().pos(), c.at);
        // Qt's height() leaves out the window frame, hence the 25 pixels taken off in the table.
        EXPECT_EQ(session->Dialog().height(), c.clientHeight);
        EXPECT_EQ(session->Dialog().width(), 502);
    }
}

// The clock stands at the time "at" when the session starts and is moved on by startUpMs; slow is
// the expected value of slowMachine.
struct SlowCase {
    const char* name;
    TimeOfDay at;
    int64_t startUpMs;
    uint8_t slow;
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SlowStartTest : public StartUpFixture, public ::testing::WithParamInterface<SlowCase> { };

TEST_P(SlowStartTest, marksTheMachineAndShowsTheNotice)
{
    const SlowCase& c = GetParam();
    Start({ 1024, 768 }, c.at, c.startUpMs);
    EXPECT_EQ(session->State().slowMachine, c.slow);
    QLabel* notice = session->Dialog().Label111();
    // isHidden reads the label's own state, while isVisible would also depend on its parents being
    // shown.
    EXPECT_EQ(!notice->isHidden(), c.slow == 1);
    if (c.slow) {
        EXPECT_EQ(notice->text().toStdString(),
            " This computer needs a long time to start Sumstack; the game itself keeps its "
            "speed. ");
    }
}

// The limit is met at ten whole seconds: 9.4 seconds is not slow, 10 is. The last two cases pass
// 11:00, where the minutes and seconds fall back: 10:59:58 plus 12 seconds reads 11:00:10.
INSTANTIATE_TEST_SUITE_P(Times, SlowStartTest,
    ::testing::Values(SlowCase { "nineFour", { 10, 0, 0, 0 }, 9400, 0 },
        SlowCase { "tenZero", { 10, 0, 0, 0 }, 10000, 1 },
        SlowCase { "acrossTheHour", { 10, 59, 58, 0 }, 4000, 0 },
        SlowCase { "longAcrossTheHour", { 10, 59, 58, 0 }, 12000, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpFixture, acrossTheHourTheReadingsAreKept)
{
    // The two readings can differ by these 4 seconds only if one is taken before the splash paints
    // and the other after.
    Start({ 1024, 768 }, { 10, 59, 58, 0 }, 4000);
    const ClockReading start = session->State().startUpClockStart;
    const ClockReading end = session->State().startUpClockEnd;
    EXPECT_EQ(std::vector<int>({ start.hour, start.minute, start.second }),
        std::vector<int>({ 10, 59, 58 }));
    EXPECT_EQ(
        std::vector<int>({ end.hour, end.minute, end.second }), std::vector<int>({ 11, 0, 2 }));
}

// A second shut-down request or save must never write the file again.
TEST_F(StartUpFixture, theDataFileIsWrittenOnlyOnce)
{
    Start();
    session->RequestShutDown();
    session->RequestShutDown();
    ASSERT_FALSE(session->Save().has_value());
    const QString path = folder.filePath("sumstack.dat");
    ASSERT_TRUE(QFile::exists(path));
    // With the file gone, a repeated write would show as a new file. The last Save still reports
    // success although it writes nothing.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_FALSE(session->Save().has_value());
    EXPECT_FALSE(QFile::exists(path)) << "a second save wrote the file again";
}

TEST_F(StartUpFixture, closingTheDialogLaysOutAndTheInfoPagesOpen)
{
    Start();
    // The handler is called directly, without a mouse click through the window system.
    session->Dialog().BitBtn2Click();
    EXPECT_FALSE(session->Dialog().isVisible());
    session->ShowInformation(static_cast<int>(info::InfoPage::RulesMulDiv));
    EXPECT_TRUE(session->Info().isVisible());
    EXPECT_EQ(session->Info().CurrentPage(), info::InfoPage::RulesMulDiv);
}

} // namespace

namespace {

struct LoadFaultCase {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing and get the path as their
    // argument.
    void (*spoil)(const QString& file);
    const char* firstLine;
};

// Lets GoogleTest print a case by its name instead of its raw bytes; it must stay in the namespace
// of the type to be found.
void PrintTo(const LoadFaultCase& c, std::ostream* out) { *out << c.name; }

struct LoadFault : StartUpFixture, ::testing::WithParamInterface<LoadFaultCase> { };

} // namespace

// Started in the wrong folder, the box must say which file it looked for: the error's own
// text first, the file's full path on the second line.
TEST_P(LoadFault, messageNamesTheErrorThenTheFullPath)
{
    const QString file = folder.filePath("sumstack.dat");
    // SetUp has already written a good file, so each case only has to damage it.
    GetParam().spoil(file);
    console = std::make_unique<VirtualConsole>();
    session = std::make_unique<Session>(
        Session::Devices { console.get(), nullptr, {}, QSize(800, 600) });
    const std::optional<std::string> message = session->Load();
    ASSERT_TRUE(message.has_value());
    // The temporary folder may be reached through a link, so the expected path is the resolved
    // one.
    const std::string path = QDir(folder.path()).canonicalPath().toStdString() + "/sumstack.dat";
    EXPECT_EQ(*message, std::string(GetParam().firstLine) + "\n" + path);
    EXPECT_EQ(app::FatalErrorLine(*message),
        "sumstack: " + std::string(GetParam().firstLine) + ": " + path);
}

// The short file has 2230 bytes, one less than a complete one.
INSTANTIATE_TEST_SUITE_P(Files, LoadFault,
    ::testing::Values(
        LoadFaultCase { "missing", [](const QString& f) { QFile::remove(f); }, "File not found" },
        LoadFaultCase {
            "short", [](const QString& f) { QFile(f).resize(2230); }, "Read beyond end of file" },
        LoadFaultCase { "folder",
            [](const QString& f) {
                // The file must go first, as a folder cannot be made under a name in use.
                QFile::remove(f);
                QDir().mkdir(f);
            },
            "I/O error 21" }),
    [](const auto& info) { return std::string(info.param.name); });

// The one stderr line: the lines of the box joined by ": ", a full stop before the path
// dropped.
TEST(FatalErrorLine, joinsTheBoxLinesIntoOne)
{
    // The last message has no second line and only gets the program's name in front.
    struct Case {
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        { "File not found\n/home/pupil/sumstack.dat",
            "sumstack: File not found: /home/pupil/sumstack.dat" },
        { "The music file \"Sumstack.mid\" cannot be opened: it is a folder.\n/m/Sumstack.mid",
            "sumstack: The music file \"Sumstack.mid\" cannot be opened: it is a folder: "
            "/m/Sumstack.mid" },
        { "Disk full", "sumstack: Disk full" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::FatalErrorLine(c.message), c.line);
}
