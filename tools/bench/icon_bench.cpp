// What the program's window icon costs: making the icon at start-up, and what each window
// pays when it is given the icon (Qt converts every size to the desktop's pixel format and
// sends them all as one window property), for the icon drawn from its SVG as the program
// once did, the built-in one, and smaller sets of sizes. Prints figures, asserts nothing.
//   xvfb-run -a -s "-screen 0 1024x768x24" sumstack_icon_bench [ROUNDS]
#include "tools/bench/benchsupport.h"
#include "widgets/fonts.h"
#include "widgets/programlook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace sumstack;

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// One request the server answers: everything sent before it has been handled.
void RoundTrip()
{
    xcb_connection_t* connection = Connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Milliseconds of one call, the median of rounds.
double MedianMs(int rounds, const std::function<void()>& call)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        call();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return bench::Summarise(ms).median;
}

QIcon DrawnFromSvg()
{
    QSvgRenderer renderer(QStringLiteral(SUMSTACK_ICON_SVG));
    QIcon icon;
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon Subset(const QIcon& icon, const std::vector<int>& sizes)
{
    QIcon subset;
    for (const int size : sizes)
        subset.addPixmap(icon.pixmap(size));
    return subset;
}

// The same pictures held as the desktop takes them, so that no window converts them.
QIcon AsDesktopPixels(const QIcon& icon)
{
    QIcon converted;
    for (const QSize& size : icon.availableSizes())
        converted.addPixmap(
            QPixmap::fromImage(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                Qt::NoFormatConversion));
    return converted;
}

long Bytes(const QIcon& icon)
{
    long bytes = 0;
    for (const QSize& size : icon.availableSizes())
        bytes += (2 + long(size.width()) * size.height()) * 4;
    return bytes;
}

void PerWindow(const std::string& name, const QIcon& icon, int rounds, double roundTripMs)
{
    QWindow window;
    window.create();
    RoundTrip();
    const double client = MedianMs(rounds, [&] { window.setIcon(icon); });
    RoundTrip();
    const double whole = MedianMs(rounds, [&] {
        window.setIcon(icon);
        RoundTrip();
    });
    std::printf("%-34s %8ld bytes  setIcon %.3f ms  with the server's answer %.3f ms"
                " (round trip alone %.3f ms)\n",
        name.c_str(), Bytes(icon), client, whole, roundTripMs);
}

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* connection = Connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Whether the window has the property: a WM_STATE once the window manager has taken it in.
bool Managed(xcb_window_t window, xcb_atom_t wmState)
{
    xcb_connection_t* connection = Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, wmState, XCB_ATOM_ANY, 0, 2), nullptr);
    const bool managed = reply && reply->type != XCB_ATOM_NONE;
    free(reply);
    return managed;
}

// Under a window manager: from the map of a new window with the icon to the moment the
// manager has taken it in (it reads the icon as it does).
void MapToManaged(const std::string& name, const QIcon& icon, int rounds)
{
    const xcb_atom_t wmState = Atom("WM_STATE");
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QWindow window;
        window.setIcon(icon);
        window.resize(200, 100);
        window.create();
        RoundTrip();
        QElapsedTimer clock;
        clock.start();
        window.show();
        while (!Managed(xcb_window_t(window.winId()), wmState) && clock.elapsed() < 2000)
            ;
        ms.push_back(clock.nsecsElapsed() / 1e6);
        window.destroy();
        RoundTrip();
    }
    std::printf("%-34s map to managed by the window manager median %.3f ms\n", name.c_str(),
        bench::Summarise(ms).median);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    widgets::UseProgramFontsOnly();
    QApplication application(argc, argv);
    if (!Connection()) {
        std::fputs("sumstack_icon_bench: needs an X display\n", stderr);
        return 1;
    }
    widgets::InstallFontSubstitutions();
    // Making the icon: the built-in one once (it is made once per process), the drawn one
    // as often as asked.
    QElapsedTimer clock;
    clock.start();
    const QIcon builtIn = widgets::ProgramIcon();
    bench::PrintFigure("built-in icon made", clock.nsecsElapsed() / 1e6, "ms");
    bench::PrintFigure("icon drawn from its SVG, 8 sizes, median",
        MedianMs(std::max(1, rounds / 5), [] { DrawnFromSvg(); }), "ms");
    const QIcon drawn = DrawnFromSvg();

    const double roundTrip = MedianMs(rounds, RoundTrip);
    const QIcon drawnConverted = AsDesktopPixels(drawn);
    const std::string builtInName
        = "built-in, " + std::to_string(builtIn.availableSizes().size()) + " sizes";
    PerWindow("drawn, 8 sizes (premultiplied)", drawn, rounds, roundTrip);
    PerWindow("drawn, 8 sizes, desktop's format", drawnConverted, rounds, roundTrip);
    PerWindow(builtInName, builtIn, rounds, roundTrip);
    PerWindow("built-in, 16 to 64", Subset(builtIn, { 16, 22, 24, 32, 48, 64 }), rounds, roundTrip);
    PerWindow("built-in, 16 32 48", Subset(builtIn, { 16, 32, 48 }), rounds, roundTrip);
    PerWindow("no icon", QIcon(), rounds, roundTrip);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    if (Managed(root, Atom("_NET_SUPPORTING_WM_CHECK"))) {
        // Only under a window manager, in interleaved rounds of each set.
        const std::vector<std::pair<std::string, QIcon>> sets {
            { "drawn, 8 sizes, desktop's format", drawnConverted },
            { builtInName, builtIn },
            { "no icon", QIcon() },
        };
        for (int turn = 0; turn < 3; ++turn)
            for (const auto& [name, icon] : sets)
                MapToManaged(name, icon, std::max(1, rounds / 3));
    }
    return 0;
}
