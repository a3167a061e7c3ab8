#pragma once

#include <QString>

#include <memory>

class QKeyEvent;

namespace sumstack::widgets {

// What the keyboard's keys carry: the symbols of each key in each group (layout) of the
// keyboard map, by the key's scan code (the window system's keycode, as a key event's
// nativeScanCode gives it). The game's letters work by their place on the keyboard: with
// a Russian or Greek group active, the key labelled P still pauses.
class KeyboardMap {
public:
    virtual ~KeyboardMap() = default;
    // The Latin letter ('a' to 'z') the key carries in the first group that gives it one;
    // 0 when no group does.
    virtual char LatinLetter(quint32 scanCode) = 0;
    // The digit ('0' to '9') printed on a key whose unshifted symbol is not a digit, in the
    // group that types the character typed (on a French keyboard the key labelled 1 types
    // "&" unshifted and 1 with Shift); 0 when that group's unshifted symbol is a digit, or
    // the key carries none there (keypad digits do not count).
    virtual char Digit(quint32 scanCode, char32_t typed) = 0;
};

// A map compiled from layout names ("ru,us", "fr"), as the X keyboard configuration
// knows them; null when they do not compile.
std::unique_ptr<KeyboardMap> KeyboardMapFromNames(const char* layouts, const char* variants = "");

// The map the desktop uses: the X server's (read again at every question, so a layout
// switched while the game runs counts), the Wayland compositor's, or, where neither can be
// read, the one the environment's XKB_DEFAULT_* names give.
std::unique_ptr<KeyboardMap> DesktopKeyboardMap();

// The map key events are read with: the desktop's, made at the first question, unless
// one was set.
KeyboardMap* ActiveKeyboardMap();
void SetKeyboardMap(std::unique_ptr<KeyboardMap> map);

// A key press as the game's letters read it.
struct PlacedKey {
    int key = 0; // a Qt key code
    QString text;
};

// A press that types a letter of a non-Latin script (Cyrillic, Greek, ...) is read as the
// Latin letter its key carries (key code and text, in the typed letter's case); any other
// press as it came.
PlacedKey KeyByPlace(const QKeyEvent& event);

// The digit of a press that types something else than a digit on a key that carries one
// (on a French keyboard the key labelled 1 types "&" without Shift); empty otherwise, and
// for presses with Ctrl, Alt or Meta.
QString DigitByPlace(const QKeyEvent& event);

} // namespace sumstack::widgets
