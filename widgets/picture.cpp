/*
 * Runs picture functions to paint a widget or to make icon pixmaps at the screen's own pixel size.
 * PictureView calls its function at each paint or, once KeepImage is on, copies the image from
 * KeptImage, which draws a new one when KeptImageReady refuses the old. The icon engine sends its
 * pixmap requests through Drawn, which for a kept icon first searches the pixmaps it made before.
 * PaintAhead and PaintIconAhead take these same paths early, so they help only if the later paint
 * asks for the same size and ratio.
 */
#include "widgets/picture.h"

#include <QIconEngine>
#include <QPainter>

#include <vector>

namespace sumstack::widgets {

namespace {

    // Whether the icon asks its engine for a scaled pixmap by its size in the screen's
    // pixels (the logical size times the ratio) rather than its logical size; the toolkit
    // has done it either way. Asked once, of an engine that only notes the size.
    bool ScaledSizeIsInScreenPixels()
    {
        class SizeProbe : public QIconEngine {
        public:
            explicit SizeProbe(QSize& seen)
                : m_seen(seen)
            {
            }
            void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override { }
            QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override
            {
                m_seen = size;
                return {};
            }
            QIconEngine* clone() const override { return new SizeProbe(m_seen); }

        private:
            QSize& m_seen;
        };
        static const bool inScreenPixels = [] {
            QSize seen;
            // A logical 4 x 4 at ratio 2 reaches the engine as 8 x 8 if the size is in screen
            // pixels. The icon owns the probe and deletes it at the end of this statement, while
            // seen still exists.
            QIcon(new SizeProbe(seen)).pixmap(QSize(4, 4), 2.0);
            return seen == QSize(8, 8);
        }();
        return inScreenPixels;
    }

    class PaintedIconEngine : public QIconEngine {
    public:
        PaintedIconEngine(PictureFunction picture, qreal disabledOpacity, bool keep)
            : m_picture(std::move(picture))
            , m_disabledOpacity(disabledOpacity)
            , m_keep(keep)
        {
        }

        void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
        {
            // The caller may go on using its painter, so the hint and the opacity are undone
            // afterwards.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            if (mode == QIcon::Disabled)
                painter->setOpacity(m_disabledOpacity);
            m_picture(*painter, QRectF(rect));
            painter->restore();
        }

        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return Drawn(size, 1.0, mode, state);
        }

        QPixmap scaledPixmap(
            const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            // The ratio is a divisor in Drawn, so it has to be above zero.
            if (scale <= 0)
                scale = 1.0;
            // The pixmap holds exactly the screen pixels the icon covers: nothing is scaled
            // after it is drawn, so its edges stay sharp at every ratio.
            const QSize pixels
                = ScaledSizeIsInScreenPixels() ? size : (QSizeF(size) * scale).toSize();
            // Either way, a 24 x 24 icon at ratio 1.5 arrives here as 36 x 36.
            return Drawn(pixels, scale, mode, state);
        }

        // The copy starts with no kept pixmaps and draws its own.
        QIconEngine* clone() const override
        {
            return new PaintedIconEngine(m_picture, m_disabledOpacity, m_keep);
        }

    private:
        struct Kept {
            QSize pixels;
            qreal scale;
            bool disabled;
            QPixmap pixmap;
        };

        QPixmap Drawn(QSize pixels, qreal scale, QIcon::Mode mode, QIcon::State state)
        {
            const bool disabled = mode == QIcon::Disabled;
            // The icon's state is not compared, because paint ignores it: on and off share one
            // pixmap.
            if (m_keep)
                for (const Kept& kept : m_kept)
                    if (kept.pixels == pixels && kept.scale == scale && kept.disabled == disabled)
                        return kept.pixmap;
            QPixmap pixmap(pixels);
            // Set before painting, so that the painter works in logical pixels: 36 pixels at ratio
            // 1.5 are drawn as a 24 x 24 rectangle.
            pixmap.setDevicePixelRatio(scale);
            pixmap.fill(Qt::transparent);
            {
                // The inner block ends the painter before the pixmap is copied into the list or
                // returned.
                QPainter painter(&pixmap);
                paint(
                    &painter, QRect(QPoint(0, 0), (QSizeF(pixels) / scale).toSize()), mode, state);
            }
            if (m_keep)
                m_kept.push_back({ pixels, scale, disabled, pixmap });
            return pixmap;
        }

        PictureFunction m_picture;
        qreal m_disabledOpacity;
        bool m_keep;
        std::vector<Kept> m_kept;
    };

} // namespace

PictureView::PictureView(QWidget* parent, const QString& name, PictureFunction picture)
    : QWidget(parent)
    , m_picture(std::move(picture))
{
    setObjectName(name);
}

void PictureView::SetPicture(PictureFunction picture)
{
    m_picture = std::move(picture);
    // Without this the old picture's image could still match in size and ratio and would go on
    // being shown.
    m_kept = QImage();
    update();
}

void PictureView::KeepImage() { m_keep = true; }

void PictureView::PaintAhead()
{
    // KeptImage calls the function without testing it, so an empty one must be stopped here, as in
    // paintEvent.
    if (m_keep && m_picture)
        KeptImage();
}

bool PictureView::KeptImageReady() const
{
    return !m_kept.isNull() && m_kept.devicePixelRatio() == devicePixelRatioF()
        && m_kept.deviceIndependentSize() == QSizeF(size());
}

const QImage& PictureView::KeptImage()
{
    const qreal ratio = devicePixelRatioF();
    if (!KeptImageReady()) {
        m_kept = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_kept.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels; clearing them also lets what lies behind the view
        // show where the picture draws nothing.
        m_kept.fill(Qt::transparent);
        QPainter painter(&m_kept);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_picture(painter, QRectF(rect()));
    }
    return m_kept;
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    if (m_keep) {
        painter.drawImage(QPointF(0, 0), KeptImage());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_picture(painter, QRectF(rect()));
}

QIcon PaintedIcon(PictureFunction picture, qreal disabledOpacity)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(std::move(picture), disabledOpacity, false));
}

QIcon KeptIcon(PictureFunction picture, qreal disabledOpacity)
{
    return QIcon(new PaintedIconEngine(std::move(picture), disabledOpacity, true));
}

void PaintIconAhead(const QIcon& icon, QSize size, qreal ratio, bool enabled)
{
    // The pixmap returned is dropped: what counts is that the engine keeps it. Copies of a QIcon
    // share their engine, so a button given this icon finds it there.
    icon.pixmap(size, ratio, enabled ? QIcon::Normal : QIcon::Disabled);
}

} // namespace sumstack::widgets
