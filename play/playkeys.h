#pragma once

#include "engine/core/appstate.h"

#include <QString>
#include <Qt>

namespace sumstack {

// What the key-down phase of the play window does with one press.
enum class KeyAction {
    Ignore, // not a key of the game: Alt, AltGr or the system key alone, or held with a key
            // (Alt with a letter belongs to the buttons' accelerators)
    Nothing, // I, S in English, Y in Frisian: only the common steps
    TogglePause, // P
    RequestExit, // X; S in Spanish, Dutch and Frisian
    Left,
    Right,
    Drop, // down arrow
    Escape,
    Other, // every other key: function keys, digits, Space, Enter, Shift or Ctrl alone, ...
};

KeyAction KeyDownAction(int key, Qt::KeyboardModifiers modifiers, Language language);

// The character phase: i, I, y or Y toggles the instructions panel.
bool TogglesInstructions(const QString& text);

} // namespace sumstack
