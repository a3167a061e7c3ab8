/*
 * Records what the engine draws and sets, as events, as text lines and as a grid of pixels.
 * Control setters pass an event to Add, and those whose value can be asked for later also store it
 * in a map. Drawing calls send their line through Tell, and FillRect alone changes the grids, so
 * Pixel shows fills but neither polygons nor texts.
 */
#include "tests/support/recordingsurface.h"

#include <algorithm>

#include <cstdio>

namespace sumstack::testing {

const char* ControlName(Control control)
{
    switch (control) {
    case Control::LevelPanel:
        return "Panel5";
    case Control::ScorePanel:
        return "Panel6";
    case Control::StillPanel:
        return "Panel8";
    case Control::LevelUpLabel:
        return "label1011";
    case Control::BonusLabel:
        return "label1010";
    case Control::PressKeyLabel:
        return "label1008";
    case Control::GameOverLabel:
        return "label1009";
    case Control::PauseButton:
        return "BitBtn1";
    }
    return "?";
}

std::string HexColour(Rgb colour)
{
    // Eight characters hold the hash sign, six digits and the terminating null; red 255, green
    // 128, blue 0 becomes #FF8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

namespace {
    const char* CanvasName(Canvas canvas) { return canvas == Canvas::Next ? "next" : "well"; }
}

void RecordingSurface::Add(ControlEvent event)
{
    // The line is built only when someone listens; the event is stored either way.
    if (m_listener) {
        std::string line;
        const std::string name = ControlName(event.control);
        switch (event.what) {
        case What::Caption:
            line = "caption " + name + " '" + event.text + "'";
            break;
        case What::Colour:
            line = "colour " + name + " " + HexColour(event.colour);
            break;
        case What::FontColour:
            line = "fontcolour " + name + " " + HexColour(event.colour);
            break;
        case What::FontSize:
            line = "fontsize " + name + " " + std::to_string(event.number);
            break;
        case What::Visible:
            line = "visible " + name + " " + std::to_string(event.number);
            break;
        }
        // The listener runs before the event is stored, so events read from inside it do not yet
        // include this one.
        m_listener(line);
    }
    // Moving the event empties its text, so this must come after the line is built.
    m_events.push_back(std::move(event));
}

void RecordingSurface::FillPolygon(Canvas canvas, std::span<const Point>, Rgb colour)
{
    Tell(std::string("poly ") + CanvasName(canvas) + " " + HexColour(colour));
}

void RecordingSurface::DrawText(
    Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style)
{
    Tell(std::string("text ") + CanvasName(canvas) + " " + std::to_string(x) + ","
        + std::to_string(y) + " '" + std::string(utf8) + "' " + std::to_string(style.pointSize));
}

bool RecordingSurface::IsVisible(Control control) const
{
    // A control whose visibility was never set counts as hidden.
    const auto it = m_visible.find(control);
    return it != m_visible.end() && it->second;
}

Rgb RecordingSurface::FontColourOf(Control control) const
{
    const auto it = m_fontColours.find(control);
    return it != m_fontColours.end() ? it->second : Rgb {};
}

std::vector<std::string> RecordingSurface::CaptionsOf(Control control) const
{
    std::vector<std::string> captions;
    // Captions come back in call order, repeats included.
    for (const ControlEvent& e : m_events) {
        if (e.control == control && e.what == What::Caption)
            captions.push_back(e.text);
    }
    return captions;
}

void RecordingSurface::FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    Tell(std::string("fill ") + CanvasName(canvas) + " " + std::to_string(x0) + ","
        + std::to_string(y0) + " " + std::to_string(x1) + "," + std::to_string(y1) + " "
        + HexColour(colour));
    // Fills of the next box are only counted; the others are kept with the corners as passed,
    // before any clipping.
    if (canvas == Canvas::Next)
        ++m_nextFills;
    else
        m_wellFills.push_back({ x0, y0, x1, y1, colour });
    std::vector<Rgb>& grid = canvas == Canvas::Well ? m_wellGrid : m_nextGrid;
    // Both corners are inclusive, so 0,0 to 1,1 colours four pixels. Parts outside the grid are
    // clipped, and reversed corners colour nothing.
    for (int y = std::max(y0, 0); y <= std::min(y1, GridHeight - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, GridWidth - 1); ++x)
            grid[size_t(y * GridWidth + x)] = colour;
    }
}

Rgb RecordingSurface::Pixel(Canvas canvas, int x, int y) const
{
    // Without this check, x equal to GridWidth would read the first pixel of the following row.
    if (x < 0 || y < 0 || x >= GridWidth || y >= GridHeight)
        return {};
    return (canvas == Canvas::Well ? m_wellGrid : m_nextGrid)[size_t(y * GridWidth + x)];
}

void RecordingSurface::SetCaption(Control control, std::string_view utf8)
{
    // The map holds just the latest caption for Caption, while the events keep each one for
    // CaptionsOf.
    m_captions[control] = std::string(utf8);
    Add({ control, What::Caption, std::string(utf8) });
}

std::string RecordingSurface::Caption(Control control) const
{
    const auto it = m_captions.find(control);
    return it != m_captions.end() ? it->second : std::string();
}

void RecordingSurface::SetColour(Control control, Rgb background)
{
    // The background goes into the event list alone; no map keeps a latest value for it.
    Add({ control, What::Colour, {}, background });
}

void RecordingSurface::SetFontColour(Control control, Rgb colour)
{
    m_fontColours[control] = colour;
    Add({ control, What::FontColour, {}, colour });
}

void RecordingSurface::SetFontSize(Control control, int pointSize)
{
    Add({ control, What::FontSize, {}, {}, pointSize });
}

void RecordingSurface::SetVisible(Control control, bool visible)
{
    m_visible[control] = visible;
    // Visibility travels in the event's number, 1 or 0, which Add prints after the control's name.
    Add({ control, What::Visible, {}, {}, visible ? 1 : 0 });
}

} // namespace sumstack::testing
