#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <functional>

namespace sumstack::widgets {

// Draws a picture into a rectangle in logical pixels. Pictures are drawn as shapes and
// text, never as stored bitmaps, so they stay sharp at every device pixel ratio.
using PictureFunction = std::function<void(QPainter&, const QRectF&)>;

// An image control whose picture is drawn afresh on every paint, or, once it keeps its
// image, drawn once for each size and device pixel ratio and copied at every later paint.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QWidget* parent, const QString& name, PictureFunction picture = {});
    void SetPicture(PictureFunction picture);
    // For a picture that depends on nothing but its area: a new picture, size or pixel
    // ratio draws it again.
    void KeepImage();
    // Draws the kept image now, at the pixel ratio of the view's screen, so that the first
    // paint only copies it.
    void PaintAhead();
    // Whether the kept image is drawn for the view's present size and pixel ratio, so that
    // a paint only copies it.
    bool KeptImageReady() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& KeptImage();

    PictureFunction m_picture;
    bool m_keep = false;
    QImage m_kept;
};

// An icon drawn by the function at whatever size and pixel ratio a button asks for, pixel
// for pixel of the screen; a disabled button's icon is drawn at disabledOpacity.
QIcon PaintedIcon(PictureFunction picture, qreal disabledOpacity = 0.45);

// The same, for a picture that depends on nothing but its area: each size and pixel ratio
// is drawn once, when first asked for, and kept.
QIcon KeptIcon(PictureFunction picture, qreal disabledOpacity = 0.45);

// Draws a kept icon now at the size and pixel ratio a button will ask for (enabled or
// not), so that the button's first paint only copies it.
void PaintIconAhead(const QIcon& icon, QSize size, qreal ratio, bool enabled = true);

} // namespace sumstack::widgets
