/*
 * Checks for a display and builds the application object at a scale the layouts fit. Qt takes in
 * its environment variables and static settings while a QApplication is constructed, so they are
 * put in place beforehand. The first object also serves to measure the screen; a second replaces
 * it only when FittingScaleFactor returns a value.
 */
#include "app/desktop.h"

#include "app/desktopscale.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QScreen>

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
    // Compared by prefix because Qt lets options follow the name, as in "xcb:...".
    const std::string_view name(platform);
    return !name.starts_with("xcb") && !name.starts_with("wayland");
}

void SendWindowPicturesOverTheConnection() { setenv("QT_XCB_NO_MITSHM", "1", 0); }

void LeaveTheDesktopThemeOut() { QGuiApplication::setDesktopSettingsAware(false); }

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv)
{
    SendWindowPicturesOverTheConnection();
    LeaveTheDesktopThemeOut();
    widgets::UseProgramFontsOnly();
    auto application = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return application;
    const double scale = screen->devicePixelRatio();
    const QSize logical = screen->geometry().size();
    bool given = false;
    double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || factor <= 0)
        factor = 1.0;
    // Logical size times scale gives device pixels: 640x360 at scale 2 is 1280x720, where 1.5 is
    // the largest scale that fits, so a factor of 1 becomes 0.75.
    const std::optional<double> fitting = FittingScaleFactor(
        qRound(logical.width() * scale), qRound(logical.height() * scale), scale, factor);
    if (!fitting)
        return application;
    // Qt allows one application object at a time, so the first must be gone before the second is
    // constructed.
    application.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(*fitting, 'f', 5));
    return std::make_unique<QApplication>(argc, argv);
}

void RequireGraphicalDesktop()
{
    if (HasGraphicalDesktop())
        return;
    std::fputs("sumstack: needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    std::exit(1);
}

} // namespace sumstack::app
