#include "app/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sumstack::app {

namespace {

    bool IsSet(const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value;
    }

} // namespace

bool HasGraphicalDesktop()
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return true;
    // A platform chosen by name decides for itself; only the desktop ones need a server.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        return false;
    const std::string_view name(platform);
    return !name.starts_with("xcb") && !name.starts_with("wayland");
}

void RequireGraphicalDesktop()
{
    if (HasGraphicalDesktop())
        return;
    std::fputs("sumstack: needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    std::exit(1);
}

} // namespace sumstack::app
