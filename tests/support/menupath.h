#pragma once

#include "tests/support/xserver.h"

#include <QString>

namespace sumstack::testing {

// The main menu's English title and the level chooser's.
inline const QString MainMenuTitle = QStringLiteral("Sumstack 3.1 Main Menu");
inline const QString ChooserTitle = QStringLiteral("Sumstack 3.1 Choose Level");
inline const QString PlayTitle = QStringLiteral("Sumstack 3.1 Play         ");

// Waits until the window is the active one as the window manager reports it
// (_NET_ACTIVE_WINDOW); false when it did not become active in time.
bool WaitForActive(const XServer& x, const QString& window, int timeoutMs = 10000);

// Activates the window and waits until it is active.
bool Activate(const XServer& x, const QString& window);

// Types keys into the active window through the X server (xdotool key).
void Keys(const XServer& x, const QStringList& keys);

// With the main menu active: Alt+G opens the Game menu and the item's accelerator key
// starts the operation; returns the level chooser's id once it is active, or an empty
// string. A key that came before the menu was open is retried.
QString ChooseFromGameMenu(const XServer& x, const QString& itemKey);

// From the main menu of a program just started: Game, Adding, the level typed in the
// chooser and Enter. Returns the play window's id, or an empty string (with the step that
// failed in failure).
QString PlayFromMainMenu(const XServer& x, int level, QString* failure = nullptr);

} // namespace sumstack::testing
