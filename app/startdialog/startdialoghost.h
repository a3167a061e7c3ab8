#pragma once

#include <optional>
#include <string_view>

namespace sumstack::app {

// A caption to give a control; none where the language sets no text (the control keeps
// what it shows).
using Caption = std::optional<std::string_view>;

// What the start-up dialog changes outside itself: the splash window, the main menu's
// sound controls, size and visibility, and the layout of the other windows. The session
// carries these out on the real windows; tests hand in a recorder.
class StartDialogHost {
public:
    virtual ~StartDialogHost() = default;

    virtual void HideSplash() = 0;

    // Sound switched off: the main menu's sound button BitBtn6 (disabled, caption given),
    // the music button BitBtn17 and the items Soundeffecton1 and Musicon1 disabled and
    // unchecked, Soundeffectsoff1 and Musicoff1 checked.
    virtual void MainMenuSoundOff(Caption soundButton) = 0;
    // Sound switched on again: BitBtn6, BitBtn17, Soundeffecton1 and Musicon1 enabled,
    // Soundeffecton1 and Musicoff1 checked, Soundeffectsoff1 and Musicon1 unchecked, and
    // the two buttons' captions given.
    virtual void MainMenuSoundOn(Caption soundButton, Caption musicButton) = 0;

    virtual void HideMainMenu() = 0;
    virtual void ShowMainMenu() = 0;
    virtual void LayOutMainMenu() = 0;
    // A sizeable border, the normal state and the main menu's own partial-screen frame.
    virtual void PlaceMainMenuPartial() = 0;
    // The play window's well picture Image3.
    virtual void SetPlayWellPicture(int width, int height) = 0;

    virtual void LayOutScoresWindow() = 0;
    virtual void LayOutPlayWindow() = 0;

    virtual void DefaultBeep() = 0;
};

} // namespace sumstack::app
