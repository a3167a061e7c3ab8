#pragma once

#include <QIcon>
#include <QWidget>

#include <functional>

namespace sumstack::widgets {

// Draws a picture into a rectangle in logical pixels. Pictures are drawn as shapes and
// text, never as stored bitmaps, so they stay sharp at every device pixel ratio.
using PictureFunction = std::function<void(QPainter&, const QRectF&)>;

// An image control whose picture is drawn afresh on every paint.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QWidget* parent, const QString& name, PictureFunction picture = {});
    void SetPicture(PictureFunction picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureFunction m_picture;
};

// An icon drawn by the function at whatever size and pixel ratio a button asks for; a
// disabled button's icon is drawn at disabledOpacity.
QIcon PaintedIcon(PictureFunction picture, qreal disabledOpacity = 0.45);

} // namespace sumstack::widgets
