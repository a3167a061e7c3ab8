#pragma once

#include "widgets/keyboardmap.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace sumstack::widgets {

// A keyboard map over an xkbcommon keymap. It owns the context and the keymap.
class XkbKeyboardMap : public KeyboardMap {
public:
    XkbKeyboardMap(xkb_context* context, xkb_keymap* keymap);
    ~XkbKeyboardMap() override;
    XkbKeyboardMap(const XkbKeyboardMap&) = delete;
    XkbKeyboardMap& operator=(const XkbKeyboardMap&) = delete;

    char LatinLetter(quint32 scanCode) override;
    char Digit(quint32 scanCode, char32_t typed) override;

protected:
    // Reads the desktop's map again before a question; the fixed map keeps its own.
    virtual void Refresh() { }
    // Takes a new keymap in place of the old one (a null one changes nothing).
    void Replace(xkb_keymap* keymap);
    xkb_context* Context() const { return m_context; }

private:
    xkb_context* m_context;
    xkb_keymap* m_keymap;
};

// The X server's map of the core keyboard; null without an X connection.
std::unique_ptr<KeyboardMap> X11KeyboardMap();
// The Wayland compositor's map, over a connection of its own; null without one.
std::unique_ptr<KeyboardMap> WaylandKeyboardMap();

} // namespace sumstack::widgets
