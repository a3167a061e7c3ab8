#include "app/splash/splashwindow.h"

#include "app/splash/splashtexts.h"
#include "engine/core/rounding.h"
#include "widgets/fonts.h"
#include "widgets/globe.h"
#include "widgets/picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace sumstack::app {

namespace {

    // On X11 the splash is put up by the program itself, past the window manager: it
    // stands for a few tens of milliseconds, too short to be worth a frame, a placement
    // and a focus decision, which would only delay the windows that follow. Elsewhere
    // (Wayland) the compositor shows every window, and the splash is an ordinary one.
    Qt::WindowFlags SplashFlags()
    {
        Qt::WindowFlags flags
            = Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            flags |= Qt::X11BypassWindowManagerHint;
        return flags;
    }

} // namespace

SplashWindow::SplashWindow(AppState& state, QWidget* parent)
    : QWidget(parent, SplashFlags())
    , m_state(state)
{
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Sumstack"));
    setFixedSize(DesignWidth, DesignHeight);
    m_label3 = new QLabel(QString::fromLatin1(SplashDesignText), this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setFont(widgets::PixelFont("MS Sans Serif", 19, true));
    QPalette palette = m_label3->palette();
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
    m_label3->setPalette(palette);
    m_label3->setGeometry(116, 48, 140, 32);
    auto* globe = new widgets::PictureView(this, QStringLiteral("Globe"), widgets::PaintGlobe);
    globe->setGeometry(8, 8, 96, DesignHeight - 16);
}

void SplashWindow::Prepare()
{
    if (const auto text = TextFor(SplashLoading, m_state.language))
        m_label3->setText(QString::fromUtf8(text->data(), qsizetype(text->size())));
    const ScreenClass area = m_state.screenClass;
    move(engine::RoundHalfEven((area.width - width()) / 2.0),
        engine::RoundHalfEven((area.height - height()) / 2.0));
}

bool SplashWindow::Exposed() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x00, 0x00, 0x80));
    painter.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace sumstack::app
