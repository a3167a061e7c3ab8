#include "app/sessionbus.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sumstack::app {

namespace {

    bool IsSet(const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value; // the D-Bus library takes an empty address for none
    }

    bool UserBusSocket()
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        struct stat info { };
        const std::string path = std::string(runtime) + "/bus";
        return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    }

    // The machine's id as the D-Bus library reads it: 32 hex digits from the first of its
    // two files that has them.
    std::string MachineId()
    {
        for (const char* file : { "/var/lib/dbus/machine-id", "/etc/machine-id" }) {
            std::ifstream in(file);
            std::string id;
            if (!(in >> id) || id.size() != 32)
                continue;
            bool hex = true;
            for (const char c : id)
                hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            if (hex)
                return id;
        }
        return {};
    }

    template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

    template <class Reply> Owned<Reply> Own(Reply* reply)
    {
        return Owned<Reply>(reply, &std::free);
    }

    // The atom of that name, XCB_ATOM_NONE when nobody made it; nullopt when the display
    // did not answer.
    std::optional<xcb_atom_t> ExistingAtom(xcb_connection_t* x, const std::string& name)
    {
        const auto reply = Own(xcb_intern_atom_reply(x,
            xcb_intern_atom(x, 1 /* only if it exists */, uint16_t(name.size()), name.data()),
            nullptr));
        return reply ? std::optional(reply->atom) : std::nullopt;
    }

    xcb_window_t DefaultRoot(xcb_connection_t* x)
    {
        int screen = 0;
        char* host = nullptr;
        int display = 0;
        if (xcb_parse_display(nullptr, &host, &display, &screen))
            std::free(host);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (; it.rem && screen > 0; --screen)
            xcb_screen_next(&it);
        return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    // Whether the root window carries the property; nullopt when the display did not answer.
    std::optional<bool> RootHas(xcb_connection_t* x, xcb_window_t root, const std::string& name)
    {
        const std::optional<xcb_atom_t> atom = ExistingAtom(x, name);
        if (!atom || *atom == XCB_ATOM_NONE) // an atom nobody made names no property
            return atom ? std::optional(false) : std::nullopt;
        const auto reply = Own(xcb_get_property_reply(
            x, xcb_get_property(x, 0, root, *atom, XCB_ATOM_ANY, 0, 0), nullptr));
        return reply ? std::optional(reply->type != XCB_ATOM_NONE) : std::nullopt;
    }

    // Whether some window owns the selection; nullopt when the display did not answer.
    std::optional<bool> SelectionOwned(xcb_connection_t* x, const std::string& selection)
    {
        const std::optional<xcb_atom_t> atom = ExistingAtom(x, selection);
        if (!atom || *atom == XCB_ATOM_NONE)
            return atom ? std::optional(false) : std::nullopt;
        const auto reply
            = Own(xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, *atom), nullptr));
        return reply ? std::optional(reply->owner != XCB_WINDOW_NONE) : std::nullopt;
    }

    // Reads the display's two signs of a bus; false when the display could not be read.
    bool ReadDisplay(xcb_connection_t* x, SessionBusSigns& signs)
    {
        const xcb_window_t root = DefaultRoot(x);
        if (root == XCB_WINDOW_NONE)
            return false;
        const std::optional<bool> accessibility = RootHas(x, root, "AT_SPI_BUS");
        const std::string selection = LaunchedBusSelection();
        const std::optional<bool> launched
            = selection.empty() ? std::optional(false) : SelectionOwned(x, selection);
        if (!accessibility || !launched)
            return false;
        signs.accessibilityBus = *accessibility;
        signs.launchedBus = *launched;
        return true;
    }

} // namespace

bool NoSessionBusToShare(const SessionBusSigns& signs)
{
    return !signs.addressGiven && !signs.userBus && signs.x11 && !signs.accessibilityBus
        && !signs.launchedBus;
}

std::string LaunchedBusSelection()
{
    const std::string machine = MachineId();
    const passwd* user = ::getpwuid(::getuid());
    if (machine.empty() || !user || !user->pw_name)
        return {};
    return "_DBUS_SESSION_BUS_SELECTION_" + std::string(user->pw_name) + "_" + machine;
}

SessionBusSigns ReadSessionBusSigns()
{
    SessionBusSigns signs;
    signs.addressGiven = IsSet("DBUS_SESSION_BUS_ADDRESS");
    signs.userBus = UserBusSocket();
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return signs;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && !xcb_connection_has_error(connection))
        signs.x11 = ReadDisplay(connection, signs);
    return signs;
}

bool LeaveAbsentSessionBusAlone()
{
    if (!NoSessionBusToShare(ReadSessionBusSigns()))
        return false;
    return ::setenv("DBUS_SESSION_BUS_ADDRESS", AbsentBusAddress, 1) == 0;
}

} // namespace sumstack::app
