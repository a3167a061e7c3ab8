#include "widgets/picture.h"

#include <QIconEngine>
#include <QPainter>

namespace sumstack::widgets {

namespace {

    class PaintedIconEngine : public QIconEngine {
    public:
        PaintedIconEngine(PictureFunction picture, qreal disabledOpacity)
            : m_picture(std::move(picture))
            , m_disabledOpacity(disabledOpacity)
        {
        }

        void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
        {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            if (mode == QIcon::Disabled)
                painter->setOpacity(m_disabledOpacity);
            m_picture(*painter, QRectF(rect));
            painter->restore();
        }

        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return scaledPixmap(size, mode, state, 1.0);
        }

        QPixmap scaledPixmap(
            const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            QPixmap pixmap(size * scale);
            pixmap.setDevicePixelRatio(scale);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
            return pixmap;
        }

        QIconEngine* clone() const override
        {
            return new PaintedIconEngine(m_picture, m_disabledOpacity);
        }

    private:
        PictureFunction m_picture;
        qreal m_disabledOpacity;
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
    m_kept = QImage();
    update();
}

void PictureView::KeepImage() { m_keep = true; }

void PictureView::PaintAhead()
{
    if (m_keep && m_picture)
        KeptImage();
}

const QImage& PictureView::KeptImage()
{
    const qreal ratio = devicePixelRatioF();
    if (m_kept.isNull() || m_kept.devicePixelRatio() != ratio
        || m_kept.deviceIndependentSize() != QSizeF(size())) {
        m_kept = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_kept.setDevicePixelRatio(ratio);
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
    return QIcon(new PaintedIconEngine(std::move(picture), disabledOpacity));
}

} // namespace sumstack::widgets
