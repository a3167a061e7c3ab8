#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace sumstack::testing {

// Checks condition every stepMs until it holds or timeoutMs have passed; says whether it
// held. The waits of the end-to-end tests: for a state, never for a fixed time.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs, int stepMs = 50);

// The locale a program started by a test runs in. None: no locale variable at all, as on
// a fresh machine; Utf8: C.UTF-8, the locale every Debian system has.
enum class Locale { None, Utf8 };

// Removes every locale variable (LANG, LANGUAGE, LC_*) from env; for Utf8 then sets
// LC_ALL to C.UTF-8. The caller's own locale never reaches a program under test.
void SetLocale(QProcessEnvironment& env, Locale locale);

// A private X server (Xvfb) for tests that need a real display, optionally with a small
// window manager so windows get frames and activation. Stopped on destruction.
class XServer {
public:
    // framebuffer: the screen is also kept as a file, so Screenshot() can read it.
    // screen: the screen's size in pixels.
    explicit XServer(
        bool windowManager = false, bool framebuffer = false, QSize screen = QSize(1024, 768));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return !m_display.isEmpty(); }
    QString Display() const { return m_display; } // ":N"
    QString Error() const { return m_error; }

    // An environment for programs on this display: DISPLAY set, the X platform, and the
    // locale asked for (none by default, whatever the caller's is).
    QProcessEnvironment Environment(Locale locale = Locale::None) const;

    // The environment of the X tools (xdotool, xprop, xwininfo, the window manager): this
    // display in C.UTF-8, the locale they need to read and type text beyond ASCII.
    QProcessEnvironment ToolEnvironment() const { return Environment(Locale::Utf8); }

    // Runs an X tool (xdotool, xwininfo) on this display in ToolEnvironment(); returns its
    // standard output (UTF-8), or an empty string when it failed.
    QString Tool(const QString& program, const QStringList& arguments, int timeoutMs = 5000) const;

    // The whole screen as it is now (needs the framebuffer); a null image otherwise.
    QImage Screenshot() const;

    // The colours (0xRRGGBB) of a few pixels of the screen as it is now, read from the
    // framebuffer without copying the rest (a turn of a few microseconds, where a whole
    // screenshot takes milliseconds); empty without the framebuffer.
    QList<QRgb> ScreenPixels(const QList<QPoint>& points) const;

    // Waits until a window whose name matches exactly exists; returns its id (decimal, as
    // xdotool gives it) or an empty string.
    QString WaitForWindow(const QString& name, int timeoutMs = 10000) const;

    // The window the window manager calls active (_NET_ACTIVE_WINDOW); empty when none.
    QString ActiveWindow() const;

    // The window's title as the program set it (_NET_WM_NAME, else WM_NAME), read from the
    // server in one round trip; empty when it has none or is gone.
    QString WindowName(const QString& window) const;

    // Asks the window manager to activate the window, as a task bar does, and waits until
    // it says the window is the active one (asking again now and then). Keys typed after
    // that reach the window. False when it did not become active in time.
    bool Activate(const QString& window, int timeoutMs = 10000) const;

    // Activates the window (see Activate), then types the keys (xdotool key names) on the
    // keyboard, delayMs apart. False, with nothing typed, when the window did not become
    // active.
    bool TypeKeys(const QString& window, const QStringList& keys, int delayMs = 50) const;

    // Gives every character of text that the keyboard map lacks a key of its own, so that
    // xdotool types it without changing the map while the program under test reads keys
    // (it could read such a key before it sees the new map, and drop it). Call it before
    // the program starts. False when the map has no free key left.
    bool MapKeysFor(const QString& text) const;

    // Puts a panel along the bottom of the screen, as a desktop's task bar: a dock window
    // height pixels high that reserves its room (_NET_WM_STRUT_PARTIAL). Waits until the
    // window manager's work area (_NET_WORKAREA) leaves that room out; false otherwise.
    bool ReservePanel(int height);

    // The sizes of the icons the window offers the desktop (_NET_WM_ICON), in their order;
    // empty when it offers none.
    QList<QSize> IconSizes(const QString& window) const;

    // The work area the window manager announces (_NET_WORKAREA); null when none.
    QRect WorkArea() const;

    // Asks the window manager to close the window, as its close button does: the window
    // gets the window manager's delete request, not a key that could go elsewhere.
    bool RequestClose(const QString& window) const;

    // The window's outer frame: the client area plus the frame the window manager drew
    // around it (_NET_FRAME_EXTENTS). A null rectangle while the window is not framed.
    QRect OuterFrame(const QString& window) const;

    // Waits until the window is framed and its frame has stayed the same for a few reads
    // in a row; returns that frame, or a null rectangle.
    QRect SettledFrame(const QString& window, int timeoutMs = 10000) const;

    // Waits until the outer frame is the wanted one; returns the last frame seen.
    QRect WaitForFrame(const QString& window, const QRect& wanted, int timeoutMs = 10000) const;

    // The client area's top-left corner on the screen, once its frame has settled.
    QPoint SettledClientOrigin(const QString& window, int timeoutMs = 10000) const;

    // What the X server and the window manager say about the window, for the message of a
    // failed check: its attributes, properties and whether the window manager runs.
    std::string Describe(const QString& window) const;

private:
    void* Connection() const;
    QString WindowManagerLog() const; // what the window manager wrote on its error output // the X
                                      // display connection of the window requests

    mutable void* m_connection = nullptr;
    QProcess m_xvfb;
    QProcess m_windowManager;
    QTemporaryDir m_framebuffer; // also holds the window manager's log
    bool m_keepsFramebuffer = false;
    QString m_display;
    QString m_error;
};

} // namespace sumstack::testing
