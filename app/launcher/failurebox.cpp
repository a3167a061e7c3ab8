#include "app/launcher/failurebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sumstack::launcher {

namespace {

    bool IsSet(const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value;
    }

    // A box needs a desktop that someone looks at: a display, and no platform chosen that
    // draws nowhere (offscreen, minimal).
    bool SomeoneCanSeeABox()
    {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
            return false;
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform || !*platform)
            return true;
        const std::string_view name(platform);
        return name.starts_with("xcb") || name.starts_with("wayland");
    }

    [[noreturn]] void RunBox(const std::string& line)
    {
        int argc = 1;
        char name[] = "sumstack";
        char* argv[] = { name, nullptr };
        QApplication application(argc, argv);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Sumstack"),
            QString::fromLocal8Bit(line.c_str()), QMessageBox::Ok);
        box.exec();
        std::fflush(nullptr);
        ::_exit(0);
    }

} // namespace

void ShowFailure(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (!SomeoneCanSeeABox())
        return;
    // The window system may refuse the box (a display that went away ends a Qt program at
    // once): it is shown by a child, so the launcher still ends the way it means to.
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // the box goes with a launcher that was ended
        RunBox(line);
    }
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    }
}

} // namespace sumstack::launcher
