// The real program on a fresh X display where dbus-launch is installed: with no session
// bus anywhere it starts none (no bus daemon for the display, no dbus-launch), its dialog
// comes and the first tone after the start still sounds (the sound libraries are opened
// for it, none before); where a session bus is given or
// can be found (the address, the user's bus socket, a bus already launched for the display,
// an accessibility bus named on the root window) it still goes to that bus.
#include "tests/support/programfixture.h"

#include <QFileInfo>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <fstream>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <string>
#include <vector>

namespace {

using namespace sumstack::testing;

// The sound libraries the process has mapped, of SDL, FluidSynth and libcanberra.
std::vector<std::string> SoundLibrariesOf(qint64 pid)
{
    std::vector<std::string> found;
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* library : { "libSDL2-2.0.so", "libfluidsynth.so", "libcanberra.so" })
            if (line.find(library) != std::string::npos
                && std::find(found.begin(), found.end(), library) == found.end())
                found.push_back(library);
    std::sort(found.begin(), found.end());
    return found;
}

// A socket that listens where a bus would; it sees whether the program came to it. The
// connection is closed at once, so the program's D-Bus library gives up without waiting.
class BusSocket {
public:
    explicit BusSocket(const QString& path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_listening = m_fd >= 0
            && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_fd, 4) == 0;
    }
    ~BusSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Listening() const { return m_listening; }

    // Whether a connection came within the time; it is closed at once.
    bool Visited(int timeoutMs)
    {
        pollfd wait { m_fd, POLLIN, 0 };
        if (::poll(&wait, 1, timeoutMs) != 1)
            return false;
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client >= 0)
            ::close(client);
        return client >= 0;
    }

private:
    int m_fd = -1;
    bool m_listening = false;
};

// The selection dbus-launch owns on a display for the bus it started there, as it names
// it: _DBUS_SESSION_BUS_SELECTION_, the user's name, "_", the machine's id.
std::string LaunchedBusSelection()
{
    std::string id;
    for (const char* file : { "/var/lib/dbus/machine-id", "/etc/machine-id" })
        if (std::ifstream(file) >> id)
            break;
    return "_DBUS_SESSION_BUS_SELECTION_" + std::string(getpwuid(getuid())->pw_name) + "_" + id;
}

// A bare X session for the program: no bus named anywhere, a fresh home and runtime folder.
void BareSession(QProcess& program, const QString& home, const QString& runtime)
{
    QProcessEnvironment env = program.processEnvironment();
    for (const char* name : { "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
             "DBUS_STARTER_ADDRESS", "DBUS_STARTER_BUS_TYPE", "SESSION_MANAGER" })
        env.remove(name);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", runtime);
    program.setProcessEnvironment(env);
}

bool BusLaunchedFor(Display* display)
{
    const Atom selection = XInternAtom(display, LaunchedBusSelection().c_str(), False);
    return XGetSelectionOwner(display, selection) != None;
}

enum class Sign { Nothing, Address, UserBus, LaunchedBus, AccessibilityBus };

struct BusCase {
    const char* name;
    Sign sign;
};

const BusCase BusCases[] = {
    { "noBusAnywhere", Sign::Nothing },
    { "anAddressGiven", Sign::Address },
    { "theUsersBusSocket", Sign::UserBus },
    { "aBusLaunchedForTheDisplay", Sign::LaunchedBus },
    { "anAccessibilityBusOnTheRootWindow", Sign::AccessibilityBus },
};

struct SessionBus : ProgramFixtureOf<::testing::TestWithParam<BusCase>> {
    QTemporaryDir home, runtime, sockets;
    Display* display = nullptr;

    void SetUp() override
    {
        ProgramFixtureOf::SetUp();
        ASSERT_TRUE(QFileInfo::exists("/usr/bin/dbus-launch"))
            << "needs dbus-launch (dbus-x11, in tools/setup.sh's test list)";
        WriteDataFile(DefaultDataFile());
        display = XOpenDisplay(x.Display().toLocal8Bit().constData());
        ASSERT_NE(display, nullptr);
        BareSession(program, home.path(), runtime.path());
    }

    void TearDown() override
    {
        ProgramFixtureOf::TearDown();
        if (display)
            XCloseDisplay(display);
    }

    bool BusLaunchedForDisplay() { return BusLaunchedFor(display); }

    // Makes a window own the display's bus selection with the address on it, as dbus-launch
    // does for the bus it started.
    void PretendLaunchedBus(const QString& address)
    {
        const Window owner
            = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        const QByteArray text = address.toLatin1();
        XChangeProperty(display, owner, XInternAtom(display, "_DBUS_SESSION_BUS_ADDRESS", False),
            XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(text.constData()),
            int(text.size()));
        const long pid = getpid();
        XChangeProperty(display, owner, XInternAtom(display, "_DBUS_SESSION_BUS_PID", False),
            XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        XSetSelectionOwner(display, XInternAtom(display, LaunchedBusSelection().c_str(), False),
            owner, CurrentTime);
        XSync(display, False);
    }

    void SetEnv(const char* name, const QString& value)
    {
        QProcessEnvironment env = program.processEnvironment();
        env.insert(name, value);
        program.setProcessEnvironment(env);
    }
};

// Fails when the program starts a bus daemon (dbus-launch) where no session bus exists, or
// when it stops looking for the bus that a given address, the user's socket or a bus of the
// display offers, or that an accessibility bus on the display may need.
TEST_P(SessionBus, theProgramGoesToTheSessionBusThatExistsAndStartsNone)
{
    const Sign sign = GetParam().sign;
    std::unique_ptr<BusSocket> bus;
    if (sign == Sign::UserBus) {
        bus = std::make_unique<BusSocket>(runtime.filePath("bus"));
    } else if (sign == Sign::Address || sign == Sign::LaunchedBus) {
        bus = std::make_unique<BusSocket>(sockets.filePath("bus"));
        const QString address = "unix:path=" + sockets.filePath("bus");
        if (sign == Sign::Address)
            SetEnv("DBUS_SESSION_BUS_ADDRESS", address);
        else
            PretendLaunchedBus(address);
    } else if (sign == Sign::AccessibilityBus) {
        // As the accessibility bus's launcher names its bus for the display.
        const QByteArray address = ("unix:path=" + sockets.filePath("atspi")).toLatin1();
        XChangeProperty(display, DefaultRootWindow(display),
            XInternAtom(display, "AT_SPI_BUS", False), XA_STRING, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(address.constData()), int(address.size()));
        XSync(display, False);
    }
    ASSERT_TRUE(!bus || bus->Listening());
    ASSERT_FALSE(BusLaunchedForDisplay() && sign != Sign::LaunchedBus);

    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    if (bus) {
        EXPECT_TRUE(bus->Visited(20000)) << "the program did not come to the bus it was offered";
    }
    const QString dialog = WaitForDialog();
    ASSERT_FALSE(dialog.isEmpty());
    if (sign == Sign::Nothing) {
        EXPECT_FALSE(BusLaunchedForDisplay()) << "a bus daemon was started for the display";
    }
    if (sign == Sign::AccessibilityBus) {
        EXPECT_TRUE(WaitUntil([&] { return BusLaunchedForDisplay(); }, 10000))
            << "the program did not look for the bus the accessibility bus may live on";
    }
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signs, SessionBus, ::testing::ValuesIn(BusCases),
    [](const ::testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

// Whether the raw samples the disk driver wrote hold anything but silence.
bool Sounded(const QString& file)
{
    const QByteArray samples = ReadFile(file);
    return std::any_of(samples.begin(), samples.end(), [](char c) { return c != 0; });
}

// Fails when the audio, which starts with the first tone, does not start or stays silent in
// a session whose bus the program left alone: the jingle of the music switch after the
// dialog must reach the device.
struct NoSessionBus : ProgramFixture { };

TEST_F(NoSessionBus, theFirstToneAfterTheStartSounds)
{
    ASSERT_TRUE(QFileInfo::exists("/usr/bin/dbus-launch")) << "needs dbus-x11";
    WriteDataFile(DefaultDataFile());
    QTemporaryDir home, runtime;
    BareSession(program, home.path(), runtime.path());
    QProcessEnvironment env = program.processEnvironment();
    const QString samples = folder.filePath("speaker.raw");
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", samples);
    program.setProcessEnvironment(env);
    program.start(Binary());
    ASSERT_TRUE(program.waitForStarted());
    PassStartDialog();
    ASSERT_FALSE(WaitForShown(MainMenuTitle).isEmpty());
    EXPECT_FALSE(Sounded(samples)) << "a tone before the music switch";
    EXPECT_EQ(SoundLibrariesOf(program.processId()), std::vector<std::string> {})
        << "no sound yet, so no sound library";
    Keys(x, { "alt+m" }); // "&Music is off": music on, with its jingle
    EXPECT_TRUE(WaitUntil([&] { return Sounded(samples); }, 10000)) << "the jingle is silent";
    // The jingle opened the speaker, the music its synthesizer; the bell never rang.
    const std::vector<std::string> opened { "libSDL2-2.0.so", "libfluidsynth.so" };
    EXPECT_TRUE(WaitUntil([&] { return SoundLibrariesOf(program.processId()) == opened; }, 10000));
    Display* display = XOpenDisplay(x.Display().toLocal8Bit().constData());
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(BusLaunchedFor(display)) << "the audio's start started a bus daemon";
    XCloseDisplay(display);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
