/*
 * Draws the engine's output into two images while keeping a record of the calls. A drawing call is
 * first counted or logged, then passed to the canvas it names. Control setters overwrite one map
 * entry per control, so State gives the latest values rather than a history. Pixel reads turn
 * logical coordinates into device ones before looking at the image.
 */
#include "tests/support/imagesurface.h"

#include "engine/render/wellrenderer.h"

#include <algorithm>
#include <cmath>

namespace sumstack::testing {

ImageSurface::ImageSurface(ScreenClass screenClass, ScreenMode mode, qreal devicePixelRatio)
{
    Resize(screenClass, mode, devicePixelRatio);
}

void ImageSurface::Resize(ScreenClass screenClass, ScreenMode mode, qreal devicePixelRatio)
{
    const CellGeometry geometry = GeometryFor(screenClass, mode);
    m_well.Resize(geometry.wellWidth, geometry.wellHeight, devicePixelRatio);
    m_next.Resize(NextBoxWidth, NextBoxHeight, devicePixelRatio);
}

Rgb ImageSurface::DevicePixel(Canvas canvas, int x, int y) const
{
    const QImage& image = CanvasOf(canvas).Image();
    if (!image.valid(x, y))
        return {};
    const QRgb p = image.pixel(x, y);
    return Rgb { uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p)) };
}

Rgb ImageSurface::Pixel(Canvas canvas, int x, int y) const
{
    // At a ratio of 1.5, logical x 3 is 4.5 in device pixels and reads column 4.
    const qreal ratio = CanvasOf(canvas).Image().devicePixelRatio();
    return DevicePixel(canvas, int(std::floor(x * ratio)), int(std::floor(y * ratio)));
}

const ControlState& ImageSurface::State(Control control) const
{
    // A control that was never set gets this shared default, so asking about it adds no map entry
    // and the returned reference stays valid.
    static const ControlState untouched;
    const auto found = m_controls.find(control);
    return found == m_controls.end() ? untouched : found->second;
}

int ImageSurface::MusicCount(MusicCall call) const
{
    return int(std::count(m_music.begin(), m_music.end(), call));
}

void ImageSurface::FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    ++m_fillRects;
    CanvasOf(canvas).FillRect(x0, y0, x1, y1, colour);
}

void ImageSurface::FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour)
{
    ++m_fillPolygons;
    CanvasOf(canvas).FillPolygon(points, colour);
}

void ImageSurface::DrawText(
    Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style)
{
    // The text is copied into strings of its own, because the view's characters need not outlive
    // the call.
    m_texts.push_back({ canvas, x, y, std::string(utf8), std::string(style.family), style.pointSize,
        style.bold, style.colour });
    CanvasOf(canvas).DrawText(x, y, utf8, style);
}

void ImageSurface::SetCaption(Control control, std::string_view utf8)
{
    ControlState& state = m_controls[control];
    state.caption = std::string(utf8);
    // Counts calls, not differences: setting the same caption twice adds two.
    ++state.captionChanges;
}

void ImageSurface::SetColour(Control control, Rgb background)
{
    m_controls[control].colour = background;
}

void ImageSurface::SetFontColour(Control control, Rgb colour)
{
    m_controls[control].fontColour = colour;
}

void ImageSurface::SetFontSize(Control control, int pointSize)
{
    m_controls[control].fontSize = pointSize;
}

void ImageSurface::SetVisible(Control control, bool visible)
{
    m_controls[control].visible = visible;
}

} // namespace sumstack::testing
