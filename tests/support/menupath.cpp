/*
 * Operates the running program from outside, finding windows by title and typing keys through the
 * X server. Keys go to whichever window is active, so each step confirms activation before the
 * next one types. PlayFromMainMenu chains the steps: main menu, level chooser, level digits, play
 * window.
 */
#include "tests/support/menupath.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace sumstack::testing {

bool WaitForActive(const XServer& x, const QString& window, int timeoutMs)
{
    // The id arrives in decimal and xprop prints hexadecimal, so both are compared as numbers.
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

QString ChooseFromGameMenu(const XServer& x, const QString& itemKey)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        Keys(x, { "alt+g" });
        // The pause grows with each attempt: 300, 700, 1100, then 1500 ms.
        QThread::msleep(300 + 400 * attempt); // the Game menu opens
        Keys(x, { itemKey });
        const QString chooser = x.WaitForWindow(ChooserTitle, 3000);
        // Once a chooser exists there is no retry; if it fails to become active, the result is
        // empty.
        if (!chooser.isEmpty())
            return WaitForActive(x, chooser) ? chooser : QString();
        Keys(x, { "Escape" }); // close whatever menu is open, and try again
    }
    return {};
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
    if (ChooseFromGameMenu(x, QStringLiteral("a")).isEmpty())
        return fail("Game, Adding opened no active level chooser");
    // xdotool takes one key per argument, so level 12 is sent as 1, 2, Return.
    QStringList digits;
    for (const QChar c : QString::number(level))
        digits << QString(c);
    Keys(x, digits + QStringList { "Return" });
    // This waits for the window to appear, not to become active; a caller that types into it must
    // activate it first.
    const QString play = x.WaitForWindow(PlayTitle);
    if (play.isEmpty())
        return fail("no play window after the level was typed");
    return play;
}

} // namespace sumstack::testing
