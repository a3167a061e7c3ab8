#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sumstack::testing {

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

    // An environment for programs on this display: DISPLAY set, the offscreen platform and
    // any audio device switched off.
    QProcessEnvironment Environment() const;

    // Runs an X tool (xdotool, xwininfo) on this display; returns its standard output, or
    // an empty string when it failed.
    QString Tool(const QString& program, const QStringList& arguments, int timeoutMs = 5000) const;

    // The whole screen as it is now (needs the framebuffer); a null image otherwise.
    QImage Screenshot() const;

    // Waits until a window whose name matches exactly exists; returns its id or 0.
    QString WaitForWindow(const QString& name, int timeoutMs = 10000) const;

private:
    QProcess m_xvfb;
    QProcess m_windowManager;
    QTemporaryDir m_framebuffer;
    bool m_keepsFramebuffer = false;
    QString m_display;
    QString m_error;
};

} // namespace sumstack::testing
