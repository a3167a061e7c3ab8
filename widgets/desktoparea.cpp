#include "widgets/desktoparea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sumstack::widgets {

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowState FullScreenState()
{
    return CompositorPlacesWindows() ? Qt::WindowFullScreen : Qt::WindowMaximized;
}

QRect InsideWorkArea(const QRect& frame, const QRect& screen, const QRect& workArea)
{
    if (workArea.isEmpty() || workArea == screen)
        return frame;
    QRect moved = frame;
    // Right and bottom first, so that a frame larger than the work area keeps its top-left
    // corner in it.
    moved.moveRight(std::min(moved.right(), workArea.right()));
    moved.moveBottom(std::min(moved.bottom(), workArea.bottom()));
    moved.moveLeft(std::max(moved.left(), workArea.left()));
    moved.moveTop(std::max(moved.top(), workArea.top()));
    return moved;
}

QRect WorkAreaOf(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace sumstack::widgets
