/*
 * Runs a private Xvfb, with openbox on request, and lets tests drive and inspect windows on it.
 * The constructor starts the server, learns its display number and waits until windows are being
 * framed; later calls share one lazily opened Xlib connection or start command line tools. Window
 * manager requests are asynchronous, so the methods that need an outcome poll for it through
 * WaitUntil(). Screen contents come from the file in which Xvfb keeps its framebuffer, not from
 * the connection. Windows are passed around as decimal id strings.
 */
#include "tests/support/xserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace sumstack::testing {

namespace {

    // Where an XWD file (Xvfb's kept screen) holds its pixels: its header is big-endian
    // 32-bit fields, followed by a colour map of 12-byte entries, then the pixel rows.
    struct XwdLayout {
        quint32 width = 0, height = 0, byteOrder = 0, bitsPerPixel = 0, bytesPerLine = 0;
        qint64 pixels = 0; // offset of the first row
    };

    XwdLayout ReadXwdLayout(const QByteArray& header)
    {
        // Reads the i-th 32-bit field. A header too short for it gives 0, so a truncated file ends
        // up with 0 bits per pixel, which both screen readers reject.
        auto field = [&](int i) -> quint32 {
            if (header.size() < (i + 1) * 4)
                return 0;
            const auto* p = reinterpret_cast<const uchar*>(header.constData()) + i * 4;
            return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
        };
        XwdLayout layout;
        layout.width = field(4);
        layout.height = field(5);
        layout.byteOrder = field(7);
        layout.bitsPerPixel = field(11);
        layout.bytesPerLine = field(12);
        // Field 0 is the header's own size and field 19 the number of colour map entries. A header
        // of 160 bytes with 256 entries puts the pixels at 160 + 3072 = 3232.
        layout.pixels = qint64(field(0)) + qint64(field(19)) * 12;
        return layout;
    }

    // A window that goes away between two requests is no failure of the test's own; the
    // default handler would end the test program.
    int IgnoreXErrors(::Display*, XErrorEvent*) { return 0; }

    ::Display* AsDisplay(void* connection) { return static_cast<::Display*>(connection); }

    ::Window AsWindow(const QString& window) { return window.toULong(); }

    // Asks the window manager for something about window, as pagers and task bars do
    // (source indication 2, so the request is honoured whatever has the focus).
    bool SendToWindowManager(
        ::Display* display, ::Window window, const char* request, long first, long second)
    {
        // Zeroed first, so the data longs not set below go out as 0.
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, request, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        // The message goes to the root with the masks a window manager listens under. The status
        // only says that the event was sent, not that the request was carried out, so callers have
        // to look for the effect themselves.
        const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
            SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display, False);
        return sent != 0;
    }

    // Up to count longs of a 32-bit property; fewer (or none) when it is missing.
    std::vector<long> LongProperty(
        ::Display* display, ::Window window, const char* name, Atom type, long count)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, count, False,
                type, &actualType, &format, &items, &after, &data)
                == Success
            && data && format == 32) {
            // Xlib delivers 32-bit items as an array of C longs, even where a long has 64 bits.
            // Reading them as 32-bit integers would give wrong values there. A property of another
            // type yields no items.
            const long* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + items);
        }
        if (data)
            XFree(data);
        return values;
    }

    struct Placement {
        QRect client; // on the screen
        QMargins frame; // what the window manager drew around it
        bool framed = false;
    };

    // A window that is gone or not viewable gives an invalid client rectangle and framed = false.
    // A viewable window without frame extents has a valid client but stays unframed.
    Placement PlacementOf(::Display* display, ::Window window)
    {
        Placement placement;
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(display, window, &attributes) == 0
            || attributes.map_state != IsViewable)
            return placement;
        int x = 0, y = 0;
        ::Window child = 0;
        // The attributes give a position relative to the parent, which is the frame once the
        // window manager has reparented the window. Translating the window's origin to the root
        // gives the place on the screen.
        if (!XTranslateCoordinates(
                display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
            return placement;
        placement.client = QRect(x, y, attributes.width, attributes.height);
        const std::vector<long> extents
            = LongProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
        if (extents.size() == 4) {
            // The property lists left, right, top, bottom, while QMargins takes left, top, right,
            // bottom. Extents 1, 1, 20, 5 therefore become margins 1, 20, 1, 5.
            placement.frame
                = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
            placement.framed = true;
        }
        return placement;
    }

    // Shows a small window of its own and says whether the window manager framed it
    // within a short while; the window is gone again afterwards.
    bool FramesNewWindows(::Display* display)
    {
        const ::Window root = DefaultRootWindow(display);
        const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 16, 16, 0, 0, 0);
        XMapWindow(display, probe);
        XSync(display, False);
        // Frame extents on a viewable window are the sign that the window manager has taken it
        // over. Being mapped alone would not show that.
        const bool framed = WaitUntil(
            [&] {
                XWindowAttributes attributes {};
                return XGetWindowAttributes(display, probe, &attributes) != 0
                    && attributes.map_state == IsViewable
                    && LongProperty(display, probe, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4).size()
                    == 4;
            },
            2000, 20);
        XDestroyWindow(display, probe);
        XSync(display, False);
        return framed;
    }

} // namespace

void SetLocale(QProcessEnvironment& env, Locale locale)
{
    // keys() returns a list of its own, so removing entries does not disturb the loop. With all
    // locale variables gone, a program falls back to the C locale unless LC_ALL is set below.
    for (const QString& name : env.keys())
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE")
            || name.startsWith(QLatin1String("LC_")))
            env.remove(name);
    if (locale == Locale::Utf8)
        env.insert("LC_ALL", "C.UTF-8");
}

// Tests the condition before looking at the clock, so even a timeout of 0 gives it one try, and
// the last sleep is followed by one more. The call can overrun the timeout by a step plus the time
// the condition itself takes.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int stepMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(stepMs);
    }
}

XServer::XServer(bool windowManager, bool framebuffer, QSize screen)
    : m_keepsFramebuffer(framebuffer)
{
    // Xvfb picks a free display itself and writes its number to the descriptor.
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "pipe failed";
        return;
    }
    m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child needs only the write end of the pipe. The modifier runs in the child before Xvfb
    // is executed, so the parent's copy of the read end stays open.
    m_xvfb.setChildProcessModifier([fd = fds[0]] { close(fd); });
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    QStringList arguments { "-displayfd", QString::number(fds[1]), "-screen", "0", size,
        "-nolisten", "tcp", "-noreset" };
    if (framebuffer)
        arguments << "-fbdir" << m_framebuffer.path();
    m_xvfb.start("Xvfb", arguments);
    // The parent must drop its write end before reading. While it stays open, a server that dies
    // without reporting a number would never cause an end of file, and the read loop below would
    // block for good.
    close(fds[1]);
    if (!m_xvfb.waitForStarted(5000)) {
        close(fds[0]);
        m_error = "Xvfb did not start: " + m_xvfb.errorString();
        return;
    }
    QByteArray number;
    char c = 0;
    // Reads byte by byte up to the newline, blocking until the server is up: "99" and a newline
    // become display ":99". An end of file leaves the loop too, with number empty if nothing came.
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    close(fds[0]);
    if (number.isEmpty()) {
        m_error = "Xvfb reported no display";
        return;
    }
    m_display = ":" + QString::fromLatin1(number);

    if (windowManager) {
        m_windowManager.setProcessEnvironment(ToolEnvironment());
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        // The log shares the framebuffer's directory, whether or not a framebuffer is kept.
        // WindowManagerLog() reads it from there.
        m_windowManager.setStandardErrorFile(m_framebuffer.filePath("openbox.log"));
        m_windowManager.start("openbox", { "--sm-disable" });
        m_windowManager.waitForStarted(5000);
        // A window shown while the window manager is still starting may never be mapped;
        // the server is ready once the window manager frames a window of its own.
        ::Display* display = AsDisplay(Connection());
        // Each try shows a fresh probe window for up to two seconds, since one shown too early may
        // stay unmapped however long it is watched. The 20 seconds cover all tries together.
        if (!display || !WaitUntil([&] { return FramesNewWindows(display); }, 20000, 10)) {
            m_error = "the window manager did not frame a window: " + WindowManagerLog();
            // The X server itself is still running here. Clearing the name leaves the object
            // without a display to offer, as after the earlier failures.
            m_display.clear();
        }
    }
}

XServer::~XServer()
{
    if (m_connection)
        XCloseDisplay(AsDisplay(m_connection));
    // The window manager goes before the server it depends on, and the connection is closed before
    // both. A process that ignores terminate() for three seconds is killed, and the last wait
    // collects it.
    for (QProcess* p : { &m_windowManager, &m_xvfb }) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }
}

QProcessEnvironment XServer::Environment(Locale locale) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    // With the Wayland variable left in, a program could open its window in the developer's own
    // session instead of on this server.
    env.remove("WAYLAND_DISPLAY");
    // The music never sounds aloud from a test: it goes to the speaker, on SDL's dummy driver.
    env.insert("SUMSTACK_MUSIC_DRIVER", "speaker");
    SetLocale(env, locale);
    return env;
}

QString XServer::Tool(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(ToolEnvironment());
    p.start(program, arguments);
    // A timeout, a crash and a non-zero exit code all give an empty string, just like a program
    // that printed nothing. Callers cannot tell these apart.
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage XServer::Screenshot() const
{
    // Xvfb keeps the screen as an XWD file: a big-endian header of 32-bit fields, a colour
    // map, then the pixel rows.
    if (!m_keepsFramebuffer)
        return {};
    QFile file(m_framebuffer.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const XwdLayout xwd = ReadXwdLayout(data);
    const quint32 width = xwd.width, height = xwd.height, byteOrder = xwd.byteOrder;
    const quint32 bytesPerLine = xwd.bytesPerLine;
    const qint64 pixels = xwd.pixels;
    // The file must hold all the rows its header promises, or the loops below would read past the
    // end of data.
    if (xwd.bitsPerPixel != 32 || pixels + qint64(bytesPerLine) * height > data.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        // Rows are bytesPerLine apart, which can be more than width * 4 when they are padded.
        const auto* row
            = reinterpret_cast<const uchar*>(data.constData()) + pixels + y * bytesPerLine;
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = row + x * 4;
            // Byte order 0 means least significant byte first: the bytes 10 20 30 00 (hex) give
            // 0x00302010. Otherwise the first byte is the highest.
            const quint32 v = byteOrder == 0
                ? (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0]
                : (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
            // The top byte of a 24-bit pixel is only padding, so it is set to opaque.
            image.setPixel(int(x), int(y), v | 0xFF000000u);
        }
    }
    return image;
}

// Reads single pixels without loading the whole screen. It is all or nothing: one point off the
// screen or one failed read gives an empty list, so a full result matches points index by index.
// The top byte of these colours is 0, unlike the opaque pixels of Screenshot().
QList<QRgb> XServer::ScreenPixels(const QList<QPoint>& points) const
{
    if (!m_keepsFramebuffer)
        return {};
    QFile file(m_framebuffer.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last field used is number 19, which ends at byte 80, so 100 bytes are enough for the
    // layout.
    const XwdLayout xwd = ReadXwdLayout(file.read(100));
    const quint32 width = xwd.width, height = xwd.height, byteOrder = xwd.byteOrder;
    const quint32 bytesPerLine = xwd.bytesPerLine;
    const qint64 pixels = xwd.pixels;
    if (xwd.bitsPerPixel != 32)
        return {};
    QList<QRgb> colours;
    for (const QPoint& point : points) {
        uchar p[4] = {};
        if (point.x() < 0 || point.y() < 0 || quint32(point.x()) >= width
            || quint32(point.y()) >= height
            || !file.seek(pixels + point.y() * qint64(bytesPerLine) + point.x() * 4)
            || file.read(reinterpret_cast<char*>(p), 4) != 4)
            return {};
        colours << (byteOrder == 0 ? (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0]
                                   : (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3]);
    }
    return colours;
}

QString XServer::WaitForWindow(const QString& name, int timeoutMs) const
{
    // Anchored and escaped, so only the exact title matches and characters such as "(" or "."
    // stand for themselves.
    const QString pattern = "^" + QRegularExpression::escape(name) + "$";
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const QString ids = Tool("xdotool", { "search", "--name", pattern }).trimmed();
        if (!ids.isEmpty())
            return ids.split('\n').first();
        QThread::msleep(100);
    }
    return {};
}

} // namespace sumstack::testing

namespace sumstack::testing {

// Opens the connection on first use and keeps it for later calls. A failed attempt is not
// remembered, so the next call tries again. The error handler is set first and applies to the
// whole process.
void* XServer::Connection() const
{
    if (!m_connection && Running()) {
        XSetErrorHandler(IgnoreXErrors);
        m_connection = XOpenDisplay(m_display.toLocal8Bit().constData());
    }
    return m_connection;
}

std::string XServer::Describe(const QString& window) const
{
    // All five texts go in with one arg() call. Chained calls would take a "%1" inside a window
    // title or a log for a placeholder.
    return QString("window %1; active window %2\n%3%4window manager: %5")
        .arg(window, ActiveWindow(), Tool("xwininfo", { "-id", window }),
            Tool("xprop", { "-id", window }), WindowManagerLog())
        .toStdString();
}

QString XServer::WindowManagerLog() const
{
    // The process is only looked at, not waited for: a dead one is a zombie until then.
    QFile stat(QString("/proc/%1/stat").arg(m_windowManager.processId()));
    const QByteArray fields = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    // The program name stands in parentheses and may contain some itself, so the last one is
    // sought. In "123 (openbox) S 1" the state letter is two characters after it.
    const int afterName = fields.lastIndexOf(')');
    const bool alive
        = afterName > 0 && fields.size() > afterName + 2 && fields[afterName + 2] != 'Z';
    QFile log(m_framebuffer.filePath("openbox.log"));
    const QString said = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : "";
    return QString(alive ? "running; " : "not running; ")
        + (said.isEmpty() ? "said nothing" : said);
}

QString XServer::ActiveWindow() const
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return {};
    const std::vector<long> active
        = LongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW, 1);
    // An id of 0 is how the window manager says that no window is active.
    if (active.empty() || active[0] == 0)
        return {};
    // Decimal, like the ids from xdotool, because Activate() compares the two as strings.
    return QString::number(static_cast<unsigned long>(active[0]));
}

QString XServer::WindowName(const QString& window) const
{
    ::Display* display = AsDisplay(Connection());
    if (!display || window.isEmpty())
        return {};
    // Reads a text property. The limit of 1024 counts 32-bit units, so up to 4096 bytes arrive.
    // STRING properties are Latin-1 and the others are read as UTF-8.
    const auto text = [&](const char* name, Atom type) {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        QString value;
        if (XGetWindowProperty(display, AsWindow(window), XInternAtom(display, name, False), 0,
                1024, False, type, &actualType, &format, &items, &after, &data)
                == Success
            && data && format == 8)
            value = type == XA_STRING
                ? QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(items))
                : QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(items));
        if (data)
            XFree(data);
        return value;
    };
    const QString name = text("_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    return name.isEmpty() ? text("WM_NAME", XA_STRING) : name;
}

// Polls until window is the active one, asking for it along the way. An already active window
// succeeds without a request.
bool XServer::Activate(const QString& window, int timeoutMs) const
{
    ::Display* display = AsDisplay(Connection());
    if (!display || window.isEmpty())
        return false;
    QElapsedTimer sinceAsked;
    return WaitUntil(
        [&] {
            if (ActiveWindow() == window)
                return true;
            // Asked once the window can take it, and again when a request seems lost.
            if ((!sinceAsked.isValid() || sinceAsked.elapsed() > 1000)
                && PlacementOf(display, AsWindow(window)).client.isValid()) {
                SendToWindowManager(display, AsWindow(window), "_NET_ACTIVE_WINDOW", 2, 0);
                sinceAsked.start();
            }
            return false;
        },
        timeoutMs, 20);
}

bool XServer::TypeKeys(const QString& window, const QStringList& keys, int delayMs) const
{
    // The keys go to whichever window has the focus, so typing waits until this one is active.
    if (!Activate(window))
        return false;
    QProcess xdotool;
    xdotool.setProcessEnvironment(ToolEnvironment());
    xdotool.start("xdotool", QStringList { "key", "--delay", QString::number(delayMs) } + keys);
    // The limit grows with the work: ten keys at 50 ms each get 5.5 seconds.
    return xdotool.waitForFinished(5000 + delayMs * int(keys.size()))
        && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Gives each character of text that has no key yet an unused keycode. When the keycodes run out it
// returns false, and the characters mapped up to then keep their keys.
bool XServer::MapKeysFor(const QString& text) const
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return false;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perKey);
    if (!map)
        return false;
    // The map is one flat array with perKey keysyms for each keycode, beginning at first.
    auto symsOf = [&](int code) { return map + (code - first) * perKey; };
    auto mapped = [&](KeySym wanted) {
        for (int i = 0; i < (last - first + 1) * perKey; ++i)
            if (map[i] == wanted)
                return true;
        return false;
    };
    bool ok = true;
    int code = first;
    for (const char32_t c : text.toUcs4()) {
        // Latin-1 characters are their own keysyms; others are 0x01000000 plus the code.
        const KeySym wanted = c < 0x100 ? KeySym(c) : KeySym(0x01000000 | c);
        if (mapped(wanted))
            continue;
        // A keycode is free when all its keysyms are 0. The search goes on from the previous
        // character's position, as the codes before it are taken.
        while (code <= last
            && std::any_of(symsOf(code), symsOf(code) + perKey, [](KeySym k) { return k != 0; }))
            ++code;
        if (code > last) {
            ok = false;
            break;
        }
        // The same keysym with and without Shift, so the character comes out either way.
        KeySym both[2] = { wanted, wanted };
        XChangeKeyboardMapping(display, code, 2, both, 1);
        // The local copy has to follow the server's, or a character occurring twice in text would
        // be given a second keycode.
        std::fill(symsOf(code), symsOf(code) + perKey, 0);
        symsOf(code)[0] = wanted;
        ++code;
    }
    XFree(map);
    XSync(display, False);
    return ok;
}

bool XServer::RequestClose(const QString& window) const
{
    ::Display* display = AsDisplay(Connection());
    return display && !window.isEmpty()
        && SendToWindowManager(display, AsWindow(window), "_NET_CLOSE_WINDOW", 0, 2);
}

QRect XServer::OuterFrame(const QString& window) const
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return {};
    const Placement placement = PlacementOf(display, AsWindow(window));
    if (!placement.framed)
        return {};
    // A client of 300x200 at 100,120 with margins 1, 20, 1, 5 gives an outer frame of 302x225 at
    // 99,100.
    return placement.client.marginsAdded(placement.frame);
}

QRect XServer::SettledFrame(const QString& window, int timeoutMs) const
{
    QRect last;
    int sameReads = 0;
    WaitUntil(
        [&] {
            const QRect now = OuterFrame(window);
            // Three repeats mean four equal reads in a row, about 300 ms without movement. A
            // change or an invalid frame starts the count again.
            sameReads = now.isValid() && now == last ? sameReads + 1 : 0;
            last = now;
            return sameReads >= 3;
        },
        timeoutMs, 100);
    return sameReads >= 3 ? last : QRect();
}

QRect XServer::WaitForFrame(const QString& window, const QRect& wanted, int timeoutMs) const
{
    QRect seen;
    WaitUntil(
        [&] {
            seen = OuterFrame(window);
            return seen == wanted;
        },
        timeoutMs, 50);
    // On a timeout this is the last frame read, not an empty one, so the caller can show where the
    // window really stood.
    return seen;
}

QPoint XServer::SettledClientOrigin(const QString& window, int timeoutMs) const
{
    ::Display* display = AsDisplay(Connection());
    // The position is read only after the frame has come to rest, as a window still being placed
    // would give a passing value. -1,-1 stands for failure.
    if (!display || !SettledFrame(window, timeoutMs).isValid())
        return { -1, -1 };
    return PlacementOf(display, AsWindow(window)).client.topLeft();
}

} // namespace sumstack::testing

namespace sumstack::testing {

QList<QSize> XServer::IconSizes(const QString& window) const
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return {};
    // Each icon: its width, its height, then that many pixels.
    const std::vector<long> icons
        = LongProperty(display, window.toULong(), "_NET_WM_ICON", XA_CARDINAL, 1L << 22);
    QList<QSize> sizes;
    // A 16x16 icon takes 2 + 256 longs, so the next one starts at 258. A size of zero or less ends
    // the walk, because the step to the next icon is computed from it.
    for (size_t at = 0; at + 2 <= icons.size();) {
        const long width = icons[at], height = icons[at + 1];
        if (width <= 0 || height <= 0)
            break;
        sizes << QSize(int(width), int(height));
        at += 2 + size_t(width * height);
    }
    return sizes;
}

QRect XServer::WorkArea() const
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return {};
    // The property holds four numbers per desktop; only the first desktop's are read.
    const std::vector<long> area
        = LongProperty(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL, 4);
    if (area.size() != 4)
        return {};
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

// Shows a dock window along the bottom edge and waits until the window manager has taken its
// height off the work area. The window is not destroyed here, so it lasts as long as the shared
// connection. The wait expects the rest of the screen to be free, so a second reserved strip would
// make it fail.
bool XServer::ReservePanel(int height)
{
    ::Display* display = AsDisplay(Connection());
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int screenHeight = DisplayHeight(display, screen);
    const ::Window panel = XCreateSimpleWindow(display, DefaultRootWindow(display), 0,
        screenHeight - height, unsigned(width), unsigned(height), 0, 0, 0xC00000);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
        PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's stretch.
    const long strut[12] = { 0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1 };
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
        XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    // The older property is just the first four numbers, for window managers that do not read the
    // partial one.
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    // Placed where it asks, as a panel places itself.
    XSizeHints hints {};
    hints.flags = USPosition | PPosition | PMinSize | PMaxSize;
    hints.x = 0;
    hints.y = screenHeight - height;
    // Equal minimum and maximum sizes keep the window manager from resizing the panel. The hints
    // and properties are set before mapping, since that is when it reads them.
    hints.min_width = hints.max_width = width;
    hints.min_height = hints.max_height = height;
    XSetWMNormalHints(display, panel, &hints);
    XMapWindow(display, panel);
    XSync(display, False);
    const QRect wanted(0, 0, width, screenHeight - height);
    return WaitUntil([&] { return WorkArea() == wanted; }, 10000, 50);
}

} // namespace sumstack::testing
