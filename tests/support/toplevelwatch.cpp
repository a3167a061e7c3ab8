/*
 * Listens on an X connection of its own for changes to the root window's children and turns them
 * into a growing list of events. The constructor subscribes, so the watch must exist before the
 * windows of interest are made. Events() drains the connection's queue into m_events, while
 * WindowType() asks the server directly. Without a connection both return empty results.
 */
#include "tests/support/toplevelwatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace sumstack::testing {

namespace {

    ::Display* AsDisplay(void* display) { return static_cast<::Display*>(display); }

    // A window gone before its property is read is no failure of the watch's own.
    int IgnoreXErrors(::Display*, XErrorEvent*) { return 0; }

} // namespace

TopLevelWatch::TopLevelWatch(const QString& display)
    : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
{
    ::Display* x = AsDisplay(m_display);
    if (!x)
        return;
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the program on an error.
    XSetErrorHandler(IgnoreXErrors);
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False); // watching from here on, before the caller starts anything
}

TopLevelWatch::~TopLevelWatch()
{
    if (m_display)
        XCloseDisplay(AsDisplay(m_display));
}

QList<TopLevelWatch::Event> TopLevelWatch::Events()
{
    ::Display* x = AsDisplay(m_display);
    if (!x)
        return {};
    // The round trip brings in what the server has already sent, so the loop below can read it
    // without blocking.
    XSync(x, False);
    while (XPending(x) > 0) {
        XEvent e;
        XNextEvent(x, &e);
        switch (e.type) {
        case CreateNotify: {
            const XCreateWindowEvent& c = e.xcreatewindow;
            m_events.append({ Kind::Created, c.window, c.override_redirect != 0,
                QRect(c.x, c.y, c.width, c.height) });
            break;
        }
        case ConfigureNotify: {
            const XConfigureEvent& c = e.xconfigure;
            m_events.append({ Kind::Configured, c.window, c.override_redirect != 0,
                QRect(c.x, c.y, c.width, c.height) });
            break;
        }
        case MapNotify:
            m_events.append({ Kind::Mapped, e.xmap.window, e.xmap.override_redirect != 0 });
            break;
        case UnmapNotify:
            m_events.append({ Kind::Unmapped, e.xunmap.window });
            break;
        case ReparentNotify:
            m_events.append(
                { Kind::Reparented, e.xreparent.window, false, {}, e.xreparent.parent });
            break;
        default:
            break;
        }
    }
    // The list is cumulative: a second call returns the earlier events again, followed by the new
    // ones.
    return m_events;
}

QString TopLevelWatch::WindowType(unsigned long window) const
{
    ::Display* x = AsDisplay(m_display);
    if (!x)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(x, "_NET_WM_WINDOW_TYPE", False);
    QString name;
    if (XGetWindowProperty(
            x, window, property, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32) {
        // Xlib hands over 32-bit items as C longs, the size of an Atom, hence the cast. The name
        // is a separate allocation and is freed on its own.
        if (char* atomName = XGetAtomName(x, *reinterpret_cast<Atom*>(data))) {
            name = QString::fromLatin1(atomName);
            XFree(atomName);
        }
    }
    if (data)
        XFree(data);
    return name;
}

} // namespace sumstack::testing
