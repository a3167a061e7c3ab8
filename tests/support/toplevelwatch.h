#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace sumstack::testing {

// What the X server tells of the screen's top-level windows from the moment the watch
// begins, in the server's own order: each window made on the root (and whether it passes
// the window manager by), where it stands, when it is mapped and unmapped, and when the
// window manager takes it into a frame. Nothing is missed however briefly a window
// stands: the server queues the news for the watch until it is read.
class TopLevelWatch {
public:
    enum class Kind { Created, Configured, Mapped, Unmapped, Reparented };
    struct Event {
        Kind kind;
        unsigned long window;
        bool overrideRedirect = false; // Created, Configured, Mapped
        QRect geometry; // Created, Configured
        unsigned long parent = 0; // Reparented: the frame that now holds the window
    };

    explicit TopLevelWatch(const QString& display);
    ~TopLevelWatch();
    TopLevelWatch(const TopLevelWatch&) = delete;
    TopLevelWatch& operator=(const TopLevelWatch&) = delete;

    bool Valid() const { return m_display != nullptr; }
    // The news that came since the watch began.
    QList<Event> Events();
    // The window's first _NET_WM_WINDOW_TYPE ("_NET_WM_WINDOW_TYPE_SPLASH"); empty when it
    // has none or is gone.
    QString WindowType(unsigned long window) const;

private:
    void* m_display = nullptr;
    QList<Event> m_events;
};

} // namespace sumstack::testing
