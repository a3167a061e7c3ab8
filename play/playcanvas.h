#pragma once

#include "engine/core/wellcanvas.h"
#include "widgets/imagecanvas.h"

namespace sumstack::widgets {
class CanvasView;
}

namespace sumstack::play {

// The play window's two images as the engine paints them: Image3 (the well) and Image2
// (the next box). Every paint marks the part of the view it changed for repainting.
class PlayCanvas final : public engine::WellCanvas {
public:
    PlayCanvas(widgets::CanvasView& well, widgets::CanvasView& next);

    void FillRect(engine::Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(engine::Canvas canvas, std::span<const Point> points, Rgb colour) override;
    void DrawText(engine::Canvas canvas, int x, int y, std::string_view utf8,
        const engine::TextStyle& style) override;

    const widgets::ImageCanvas& Of(engine::Canvas canvas) const;

private:
    widgets::CanvasView& ViewOf(engine::Canvas canvas) const;

    widgets::CanvasView& m_well;
    widgets::CanvasView& m_next;
};

} // namespace sumstack::play
