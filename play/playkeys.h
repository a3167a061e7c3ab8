#pragma once

#include "engine/core/appstate.h"

#include <QString>
#include <Qt>

namespace sumstack::play {

// What the key-down phase of the play window does with one press.
enum class KeyAction {
    Ignore, // not a key of the game: Alt, AltGr or the system key alone
    Nothing, // I, S in English, Y in Frisian: only the common steps
    TogglePause, // P
    RequestExit, // X; S in Spanish, Dutch and Frisian
    Left,
    Right,
    Drop, // down arrow
    Escape,
    Other, // every other key: function keys, digits, Space, Enter, Shift or Ctrl alone, ...
};

// The action of a key press. A key held with Alt acts as it does alone: when Alt and the
// letter are the accelerator of a shown, enabled button, the press goes to that button and
// never reaches the window's key handling.
KeyAction KeyDownAction(int key, Language language);

// The character phase: i, I, y or Y toggles the instructions panel.
bool TogglesInstructions(const QString& text);

} // namespace sumstack::play
