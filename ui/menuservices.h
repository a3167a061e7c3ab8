#pragma once

#include "engine/core/appstate.h"
#include "engine/core/wellcanvas.h"

#include <cstdint>
#include <optional>

namespace sumstack::ui {

// The console services the main menu and the level chooser use: the speaker for the
// jingles and the system's default beep, which they give whether or not sound effects
// are on (they decide that themselves).
class MenuSounds {
public:
    virtual ~MenuSounds() = default;
    virtual void Sound(uint16_t hz) = 0;
    virtual void BusyDelay(uint32_t ms) = 0;
    virtual void NoSound() = 0;
    virtual void SystemBeep() = 0;
    // The music was switched on: the player gets ready for the next game.
    virtual void MusicSwitchedOn() { }
};

// What the main menu does to the level chooser before it shows it for an operation.
class ChooserPreparation {
public:
    virtual ~ChooserPreparation() = default;
    // The texts for the current Language and Operation.
    virtual void ApplyChooserTexts() = 0;
    // The window and its controls for the screen class and mode.
    virtual void LayoutChooser() = 0;
    // The window's colour, and the how-to-play panel's own colour when one is given.
    virtual void SetChooserColours(Rgb window, std::optional<Rgb> howToPlay) = 0;
    // The example of the operation: its cube column, the equation and the crossed-out
    // pictures that go with it.
    virtual void SetExample(Operation operation) = 0;
    // The bevelled frame along the rectangle, in full-screen mode after the chooser is up.
    virtual void PaintChooserFrame(int left, int top, int right, int bottom) = 0;
};

} // namespace sumstack::ui
