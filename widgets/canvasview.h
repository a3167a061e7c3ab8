#pragma once

#include "widgets/imagecanvas.h"
#include "widgets/picture.h"

namespace sumstack::widgets {

// An image control whose picture is its canvas: it shows what was painted there and keeps
// it until painted over. The canvas has logical pixels.
class CanvasView : public PictureView {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent, const QString& name);

    ImageCanvas& Canvas() { return m_canvas; }
    const ImageCanvas& Canvas() const { return m_canvas; }

    // Gives the canvas a new logical size at the view's device pixel ratio, cleared black.
    void ResizeCanvas(int width, int height);
    // A stretched view scales the canvas to its own size; otherwise the canvas is shown
    // unscaled from the top-left corner and the rest of the view shows what lies behind.
    void SetStretch(bool stretch) { m_stretch = stretch; }
    bool Stretched() const { return m_stretch; }

private:
    void PaintCanvas(QPainter& painter) const;

    ImageCanvas m_canvas;
    bool m_stretch = false;
};

} // namespace sumstack::widgets
