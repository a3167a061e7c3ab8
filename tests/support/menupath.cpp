#include "tests/support/menupath.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace sumstack::testing {

bool WaitForActive(const XServer& x, const QString& window, int timeoutMs)
{
    const qulonglong wanted = window.toULongLong();
    QElapsedTimer clock;
    clock.start();
    const QRegularExpression id(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    while (clock.elapsed() < timeoutMs) {
        const QRegularExpressionMatch m
            = id.match(x.Tool(QStringLiteral("xprop"), { "-root", "_NET_ACTIVE_WINDOW" }));
        if (m.hasMatch() && m.captured(1).toULongLong(nullptr, 16) == wanted)
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool Activate(const XServer& x, const QString& window)
{
    x.Tool(QStringLiteral("xdotool"), { "windowactivate", "--sync", window });
    return WaitForActive(x, window);
}

void Keys(const XServer& x, const QStringList& keys)
{
    x.Tool(QStringLiteral("xdotool"), QStringList { "key", "--delay", "60" } + keys);
}

QString PlayFromMainMenu(const XServer& x, int level, QString* failure)
{
    auto fail = [&](const char* step) {
        if (failure)
            *failure = QString::fromLatin1(step);
        return QString();
    };
    const QString menu = x.WaitForWindow(MainMenuTitle, 20000);
    if (menu.isEmpty())
        return fail("no main menu appeared");
    if (!Activate(x, menu))
        return fail("the main menu did not become active");
    Keys(x, { "alt+g" });
    QThread::msleep(300); // the Game menu opens
    Keys(x, { "a" });
    const QString chooser = x.WaitForWindow(ChooserTitle);
    if (chooser.isEmpty())
        return fail("Game, Adding opened no level chooser");
    if (!WaitForActive(x, chooser))
        return fail("the level chooser did not become active");
    QStringList digits;
    for (const QChar c : QString::number(level))
        digits << QString(c);
    Keys(x, digits + QStringList { "Return" });
    const QString play = x.WaitForWindow(PlayTitle);
    if (play.isEmpty())
        return fail("no play window after the level was typed");
    return play;
}

} // namespace sumstack::testing
