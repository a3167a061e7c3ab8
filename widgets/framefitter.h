#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

namespace sumstack::widgets {

// Gives a top-level window the frame a layout asks for, title bar and border included, and
// tells the resizes the window asked for itself from those of the user or the window
// system. The window manager reports the frame only after the window appeared; once it
// has, Refit makes the client area smaller so that the frame has the asked size. The
// fitter watches the window itself: a window manager may frame a window without moving or
// resizing its client area (a window shown again with a border it did not have), and the
// first paint after that is the first moment the frame is known, or a moment later: while
// a shown window's frame is not known the fitter looks again, four times in 1.5 seconds. Windows
// that never ask for sizes of their own use only Place, Clear and Refit.
class FrameFitter : public QObject {
public:
    explicit FrameFitter(QWidget& window);

    // Moves the window's frame to frame.topLeft() and sizes the client area so that the
    // frame has frame.size() with the margins known now.
    void Place(const QRect& frame);
    // Gives the asked frame a new width, keeping the client area's height.
    void SetWidth(int width);
    // Sizes the client area as asked, without a frame to keep.
    void Resize(const QSize& clientSize);
    // Forgets the asked frame (a maximised window, a frame the user has moved).
    void Clear() { m_wanted.reset(); }
    // The window is to be maximised, or no longer: a maximised window keeps no frame.
    void SetMaximised(bool maximised);

    // Call on every resize, move and the first paint.
    void Refit();
    // Whether a resize to size is one the window asked for: the size it asked, or any
    // size while it asked to be maximised and is.
    bool Requested(const QSize& size) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins Margins() const;

    QWidget& m_window;
    std::optional<QRect> m_wanted; // partial mode, normal state
    QMargins m_fitted;
    QSize m_requested;
    bool m_maximised = false;
    bool m_refitQueued = false;
    QTimer m_look;
    int m_looks = 0;
};

} // namespace sumstack::widgets
