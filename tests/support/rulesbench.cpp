/*
 * Paints rectangles into one colour grid per canvas and compares cells by the colour found at
 * their middle. PaintWell() sends the level's cells through the renderer, which draws into the
 * bench's surface; CellFace() then reads a pixel back, and ExpectedFace() works out the colour
 * that pixel should have. The tone helpers turn frequencies and recorded speaker events into plain
 * divisor lists, so a sequence can be compared in one step.
 */
#include "tests/support/rulesbench.h"

#include <algorithm>
#include <cassert>

namespace sumstack::testing {

Rgb PixelSurface::Pixel(Canvas canvas, int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return {};
    return (canvas == Canvas::Well ? m_well : m_next)[size_t(y * Width + x)];
}

void PixelSurface::FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    std::vector<Rgb>& pixels = canvas == Canvas::Well ? m_well : m_next;
    // Both corners belong to the rectangle, so 0,0 to 1,1 fills four pixels. Clamping drops the
    // part outside the grid.
    for (int y = std::max(y0, 0); y <= std::min(y1, Height - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, Width - 1); ++x)
            pixels[size_t(y * Width + x)] = colour;
    }
}

void PixelSurface::SetCaption(Control control, std::string_view utf8)
{
    m_captions[control] = std::string(utf8);
}

std::string PixelSurface::Caption(Control control) const
{
    const auto found = m_captions.find(control);
    return found == m_captions.end() ? std::string() : found->second;
}

// The quotient is cut, not rounded: 440 Hz gives 2711. hz must not be 0, and below 19 the result
// no longer fits 16 bits.
uint16_t Divisor(int hz) { return uint16_t(1193181 / hz); }

std::vector<uint16_t> Divisors(const std::vector<int>& hz)
{
    std::vector<uint16_t> divisors;
    for (int f : hz)
        divisors.push_back(f ? Divisor(f) : 0);
    return divisors;
}

std::vector<uint16_t> RecordedDivisors(const std::vector<ToneEvent>& events)
{
    std::vector<uint16_t> divisors;
    for (const ToneEvent& e : events)
        divisors.push_back(e.divisor);
    return divisors;
}

RulesBench::RulesBench(Operation operation, TimeOfDay start)
    : device(start)
{
    state.operation = operation;
    InitWell(level.well);
}

void RulesBench::PaintWell()
{
    for (int c = 1; c <= WellColumns; ++c) {
        // Row 20, the base floor, is not painted.
        for (int r = 1; r <= 19; ++r) {
            const Cell& cell = level.well.at(c, r);
            if (cell.kind == CellKind::Empty)
                render.EraseCell(c, r);
            else if (cell.kind == CellKind::Brick)
                render.DrawBrick(c, r);
            else if (cell.kind == CellKind::Obstacle)
                render.DrawObstacle(c, r);
            else
                render.DrawCube(cell.value, cell.kind, c, r);
        }
    }
}

Rgb RulesBench::CellFace(int column, int row) const
{
    const CellGeometry g = render.Geometry();
    return surface.Pixel(Canvas::Well, g.ColumnX(column) + g.width / 2, g.RowY(row) + g.height / 2);
}

Rgb RulesBench::ExpectedFace(const Cell& cell) const
{
    if (cell.kind == CellKind::Empty)
        return {};
    return PlateFor(cell.kind, state.colourScheme).face;
}

} // namespace sumstack::testing
