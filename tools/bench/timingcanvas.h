#pragma once

#include "engine/core/wellcanvas.h"

#include <chrono>

namespace sumstack::bench {

using namespace sumstack::engine;

// Forwards every paint to the play window's canvas and adds up the time spent painting
// the well, so a benchmark can tell what one fall step's erase and draw cost.
class TimingCanvas : public WellCanvas {
public:
    explicit TimingCanvas(WellCanvas& inner)
        : m_inner(inner)
    {
    }

    // The painting time of the well since the last call, in milliseconds.
    double TakeWellPaintMs()
    {
        const double ms = m_wellPaint.count();
        m_wellPaint = {};
        return ms;
    }

    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override
    {
        Timed(canvas, [&] { m_inner.FillRect(canvas, x0, y0, x1, y1, colour); });
    }
    void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) override
    {
        Timed(canvas, [&] { m_inner.FillPolygon(canvas, points, colour); });
    }
    void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style) override
    {
        Timed(canvas, [&] { m_inner.DrawText(canvas, x, y, utf8, style); });
    }

private:
    template <typename F> void Timed(Canvas canvas, F&& paint)
    {
        const auto start = std::chrono::steady_clock::now();
        paint();
        if (canvas == Canvas::Well)
            m_wellPaint += std::chrono::steady_clock::now() - start;
    }

    WellCanvas& m_inner;
    std::chrono::duration<double, std::milli> m_wellPaint {};
};

} // namespace sumstack::bench
