// The Wayland compositor's keyboard map. The toolkit keeps the map it is sent to itself,
// so the program opens a second connection of its own and asks for the seat's keyboard:
// the compositor sends every client the map at once, and again whenever it changes.

#include "widgets/xkbkeymap.h"

#include <wayland-client.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace sumstack::widgets {

namespace {

    // Works as a chain of callbacks: the registry announces a seat, the seat its keyboard, the
    // keyboard its map. They run inside the roundtrips of Connect and Refresh, on the calling
    // thread, so no locking is needed.
    class WaylandMap : public XkbKeyboardMap {
    public:
        // Takes over the display connection. The base starts with a null keymap until Keymap
        // delivers one.
        WaylandMap(xkb_context* context, wl_display* display)
            : XkbKeyboardMap(context, nullptr)
            , m_display(display)
        {
        }
        ~WaylandMap() override
        {
            // The proxies belong to the connection, so they must go before it is closed.
            if (m_keyboard)
                wl_keyboard_destroy(m_keyboard);
            if (m_seat)
                wl_seat_destroy(m_seat);
            if (m_registry)
                wl_registry_destroy(m_registry);
            wl_display_disconnect(m_display);
        }

        // Finds the seat and its keyboard and waits for the map; false when there is none.
        bool Connect()
        {
            m_registry = wl_display_get_registry(m_display);
            wl_registry_add_listener(m_registry, &RegistryListener, this);
            // Each round answers the requests of the one before: the first brings the globals and
            // binds the seat, the second its capabilities, the third the map. It stops early once
            // the map is there.
            for (int round = 0; round < 3 && !m_hasMap; ++round)
                if (wl_display_roundtrip(m_display) < 0)
                    return false;
            return m_hasMap;
        }

    protected:
        // Takes a map the compositor sent since the last question.
        void Refresh() override { wl_display_roundtrip(m_display); }

    private:
        static void Global(
            void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
        {
            auto* self = static_cast<WaylandMap*>(data);
            // Only the first seat announced is used.
            if (self->m_seat || std::strcmp(interface, wl_seat_interface.name) != 0)
                return;
            // Bound at version 1, which limits the events that can arrive to those the listeners
            // below handle.
            self->m_seat
                = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            wl_seat_add_listener(self->m_seat, &SeatListener, self);
        }
        static void GlobalRemove(void*, wl_registry*, uint32_t) { }

        static void Capabilities(void* data, wl_seat* seat, uint32_t capabilities)
        {
            auto* self = static_cast<WaylandMap*>(data);
            // Capabilities can be sent again, and the keyboard must be requested just once.
            if (self->m_keyboard || !(capabilities & WL_SEAT_CAPABILITY_KEYBOARD))
                return;
            self->m_keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(self->m_keyboard, &KeyboardListener, self);
        }

        static void Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size)
        {
            auto* self = static_cast<WaylandMap*>(data);
            if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
                void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
                if (text != MAP_FAILED) {
                    // The size may count the closing zero, so strnlen finds the text's length
                    // without reading past the mapping.
                    self->Replace(
                        xkb_keymap_new_from_buffer(self->Context(), static_cast<const char*>(text),
                            strnlen(static_cast<const char*>(text), size),
                            XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
                    self->m_hasMap = true;
                    // The compiled keymap doesn't need the text any longer.
                    munmap(text, size);
                }
            }
            // The descriptor is ours to close for each event, also when the format is unknown or
            // mapping failed.
            close(fd);
        }
        // Empty but needed: libwayland aborts when an event arrives whose handler is null.
        static void Enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) { }
        static void Leave(void*, wl_keyboard*, uint32_t, wl_surface*) { }
        static void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) { }
        static void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
        {
        }

        // Static because libwayland keeps the pointer to a listener, not a copy. The null entries
        // stand for events newer than version 1.
        static constexpr wl_registry_listener RegistryListener { Global, GlobalRemove };
        static constexpr wl_seat_listener SeatListener { Capabilities, nullptr };
        static constexpr wl_keyboard_listener KeyboardListener { Keymap, Enter, Leave, Key,
            Modifiers, nullptr };

        wl_display* m_display;
        wl_registry* m_registry = nullptr;
        wl_seat* m_seat = nullptr;
        wl_keyboard* m_keyboard = nullptr;
        bool m_hasMap = false;
    };

} // namespace

std::unique_ptr<KeyboardMap> WaylandKeyboardMap()
{
    // Null picks the display named by the environment.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context) {
        // No map owns the connection yet, so it is closed by hand.
        wl_display_disconnect(display);
        return nullptr;
    }
    auto map = std::make_unique<WaylandMap>(context, display);
    // On failure the map's destructor releases the proxies and the connection.
    if (!map->Connect())
        return nullptr;
    return map;
}

} // namespace sumstack::widgets
