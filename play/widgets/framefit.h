#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace sumstack::widgets {

// Gives a top-level window an outer frame (title bar and border included) of a wanted
// place and size. The window manager reports the frame's width only once the window is
// up, so the client area is fitted again whenever the reported frame changes.
class FrameFit {
public:
    explicit FrameFit(QWidget& window)
        : m_window(window)
    {
    }

    void Place(const QRect& frame);
    // Forgets the wanted frame (a maximised window, a frame the user has moved).
    void Clear() { m_wanted.reset(); }
    // Call from the window's move, resize and first paint events.
    void Refit();
    std::optional<QRect> Wanted() const { return m_wanted; }

private:
    QMargins Margins() const;

    QWidget& m_window;
    std::optional<QRect> m_wanted;
    QMargins m_fitted;
};

} // namespace sumstack::widgets
