#include "tests/support/xserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

namespace sumstack::testing {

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
    m_xvfb.setChildProcessModifier([fd = fds[0]] { close(fd); });
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    QStringList arguments { "-displayfd", QString::number(fds[1]), "-screen", "0", size,
        "-nolisten", "tcp", "-noreset" };
    if (framebuffer)
        arguments << "-fbdir" << m_framebuffer.path();
    m_xvfb.start("Xvfb", arguments);
    close(fds[1]);
    if (!m_xvfb.waitForStarted(5000)) {
        close(fds[0]);
        m_error = "Xvfb did not start: " + m_xvfb.errorString();
        return;
    }
    QByteArray number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    close(fds[0]);
    if (number.isEmpty()) {
        m_error = "Xvfb reported no display";
        return;
    }
    m_display = ":" + QString::fromLatin1(number);

    if (windowManager) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        m_windowManager.setProcessEnvironment(env);
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        m_windowManager.start("openbox", { "--sm-disable" });
        m_windowManager.waitForStarted(5000);
        // Give the window manager a moment to take the screen before windows appear.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000
            && Tool("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" }).indexOf("window id") < 0)
            QThread::msleep(50);
    }
}

XServer::~XServer()
{
    for (QProcess* p : { &m_windowManager, &m_xvfb }) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }
}

QProcessEnvironment XServer::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

QString XServer::Tool(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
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
    auto field = [&](int i) -> quint32 {
        if (data.size() < (i + 1) * 4)
            return 0;
        const auto* p = reinterpret_cast<const uchar*>(data.constData()) + i * 4;
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
    };
    const quint32 headerSize = field(0), width = field(4), height = field(5);
    const quint32 byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
    const quint32 colours = field(19);
    const qint64 pixels = qint64(headerSize) + qint64(colours) * 12;
    if (bitsPerPixel != 32 || pixels + qint64(bytesPerLine) * height > data.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* row
            = reinterpret_cast<const uchar*>(data.constData()) + pixels + y * bytesPerLine;
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = row + x * 4;
            const quint32 v = byteOrder == 0
                ? (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0]
                : (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
            image.setPixel(int(x), int(y), v | 0xFF000000u);
        }
    }
    return image;
}

QString XServer::WaitForWindow(const QString& name, int timeoutMs) const
{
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
