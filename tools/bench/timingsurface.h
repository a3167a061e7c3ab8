/*
 * Stands between the caller and a real PlaySurface. The three painting calls go through Timed,
 * which runs the inner call and, for the well, adds its duration to a running total that
 * TakeWellPaintMs hands out and clears. The other calls pass straight on and are not timed.
 */
#pragma once

#include "engine/core/playsurface.h"

#include <chrono>
#include <vector>

namespace sumstack::bench {

// Forwards every call to the play window and adds up the time spent painting the well,
// so a benchmark can tell what one fall step's erase and draw cost.
class TimingSurface : public PlaySurface {
public:
    // Only a reference is kept, so the inner surface must outlive this object.
    explicit TimingSurface(PlaySurface& inner)
        : m_inner(inner)
    {
    }

    // The painting time of the well since the last call, in milliseconds.
    double TakeWellPaintMs()
    {
        const double ms = m_wellPaint.count();
        // Clearing the sum makes each call cover just the painting since the one before: after
        // strokes of 0.25 and 0.5 ms it returns 0.75, and 0 if asked again at once. Call it once
        // before a measured stretch to drop what came earlier.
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
    void SetCaption(Control control, std::string_view utf8) override
    {
        m_inner.SetCaption(control, utf8);
    }
    std::string Caption(Control control) const override { return m_inner.Caption(control); }
    void SetColour(Control control, Rgb background) override
    {
        m_inner.SetColour(control, background);
    }
    void SetFontColour(Control control, Rgb colour) override
    {
        m_inner.SetFontColour(control, colour);
    }
    void SetFontSize(Control control, int pointSize) override
    {
        m_inner.SetFontSize(control, pointSize);
    }
    void SetVisible(Control control, bool visible) override
    {
        m_inner.SetVisible(control, visible);
    }
    int GameOverMark() const override { return m_inner.GameOverMark(); }
    void SetGameOverMark(int mark) override { m_inner.SetGameOverMark(mark); }
    void FocusHolder() override { m_inner.FocusHolder(); }
    void MusicPlay() override { m_inner.MusicPlay(); }
    void MusicStop() override { m_inner.MusicStop(); }
    void MusicRewind() override { m_inner.MusicRewind(); }

private:
    // Runs the paint before returning, which is why the callers' lambdas may capture their
    // arguments by reference. Painting on another canvas is done just the same but adds nothing.
    template <typename F> void Timed(Canvas canvas, F&& paint)
    {
        const auto start = std::chrono::steady_clock::now();
        paint();
        if (canvas == Canvas::Well)
            m_wellPaint += std::chrono::steady_clock::now() - start;
    }

    PlaySurface& m_inner;
    std::chrono::duration<double, std::milli> m_wellPaint {};
};

} // namespace sumstack::bench
