#pragma once

#include "engine/core/wellcanvas.h"
#include "play/widgets/imagecanvas.h"

namespace sumstack {

class CanvasView;

// The play window's two images as the engine paints them: Image3 (the well) and Image2
// (the next box). Every paint marks the part of the view it changed for repainting.
class PlayCanvas final : public WellCanvas {
public:
    PlayCanvas(CanvasView& well, CanvasView& next);

    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) override;
    void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style) override;

    const ImageCanvas& Of(Canvas canvas) const;

private:
    CanvasView& ViewOf(Canvas canvas) const;

    CanvasView& m_well;
    CanvasView& m_next;
};

} // namespace sumstack
