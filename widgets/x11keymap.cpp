// The X server's keyboard map, read with xkbcommon over Qt's own X connection.

#include "widgets/xkbkeymap.h"

#include <QGuiApplication>

#include <xkbcommon/xkbcommon-x11.h>

namespace sumstack::widgets {

namespace {

    class X11Map : public XkbKeyboardMap {
    public:
        X11Map(
            xkb_context* context, xkb_keymap* keymap, xcb_connection_t* connection, int32_t device)
            : XkbKeyboardMap(context, keymap)
            , m_connection(connection)
            , m_device(device)
        {
        }

    protected:
        // A layout switched with setxkbmap or the desktop's settings while the game runs
        // changes the map; it is read again for every question (questions are rare: only
        // keys that type a non-Latin letter or, in the level chooser, no digit ask).
        void Refresh() override
        {
            Replace(xkb_x11_keymap_new_from_device(
                Context(), m_connection, m_device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        }

    private:
        xcb_connection_t* m_connection;
        int32_t m_device;
    };

} // namespace

std::unique_ptr<KeyboardMap> X11KeyboardMap()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection
        || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
            XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
            nullptr, nullptr))
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return nullptr;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    xkb_keymap* keymap
        = xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::make_unique<X11Map>(context, keymap, connection, device);
}

} // namespace sumstack::widgets
