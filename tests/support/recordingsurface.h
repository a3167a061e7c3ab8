#pragma once

#include "engine/core/music.h"
#include "engine/core/panels.h"
#include "engine/core/wellcanvas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;

// The play window's canvas, panels and music for the engine, without Qt. It remembers, in
// order, everything the engine did to the captioned controls, every rectangle it filled on
// the well and the music's stops and rewinds, and paints the rectangles into a colour grid
// per canvas (enough to read the face of any cell; polygons and texts are only counted).
// Cheap enough for whole games.
class RecordingSurface : public WellCanvas, public Panels, public engine::Music {
public:
    enum class What { Caption, Colour, FontColour, FontSize, Visible };

    struct ControlEvent {
        Control control;
        What what;
        std::string text; // Caption
        Rgb colour {}; // Colour, FontColour
        int number = 0; // FontSize; Visible as 0 or 1
    };

    struct Rect {
        int x0, y0, x1, y1;
        Rgb colour;
    };

    const std::vector<ControlEvent>& Events() const { return m_events; }
    const std::vector<Rect>& WellFills() const { return m_wellFills; }
    // The colour a rectangle last gave the logical pixel; black where none was filled.
    Rgb Pixel(Canvas canvas, int x, int y) const;
    int NextFills() const { return m_nextFills; }
    bool IsVisible(Control control) const;
    Rgb FontColourOf(Control control) const;
    int MusicStops() const { return m_musicStops; }
    int MusicRewinds() const { return m_musicRewinds; }

    // Told of every call as one line of text ("caption Panel5 'Level: 3'", "fill well
    // 0,0 368,28 #0000C1", ...), in order, for a trace of a whole sequence.
    void SetListener(std::function<void(const std::string&)> listener)
    {
        m_listener = std::move(listener);
    }

    // The captions given to one control, in order.
    std::vector<std::string> CaptionsOf(Control control) const;

    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) override;
    void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style) override;
    void SetCaption(Control control, std::string_view utf8) override;
    std::string Caption(Control control) const override;
    void SetColour(Control control, Rgb background) override;
    void SetFontColour(Control control, Rgb colour) override;
    void SetFontSize(Control control, int pointSize) override;
    void SetVisible(Control control, bool visible) override;
    int GameOverMark() const override { return m_gameOverMark; }
    void SetGameOverMark(int mark) override { m_gameOverMark = mark; }
    void Play() override { }
    void Stop() override { ++m_musicStops; }
    void Rewind() override { ++m_musicRewinds; }

private:
    void Add(ControlEvent event);
    void Tell(const std::string& line) const
    {
        if (m_listener)
            m_listener(line);
    }

    std::vector<ControlEvent> m_events;
    std::map<Control, std::string> m_captions;
    std::map<Control, bool> m_visible;
    std::map<Control, Rgb> m_fontColours;
    std::vector<Rect> m_wellFills;
    static constexpr int GridWidth = 400;
    static constexpr int GridHeight = 560;
    std::vector<Rgb> m_wellGrid = std::vector<Rgb>(GridWidth * GridHeight);
    std::vector<Rgb> m_nextGrid = std::vector<Rgb>(GridWidth * GridHeight);
    int m_nextFills = 0;
    int m_gameOverMark = 0;
    int m_musicStops = 0;
    int m_musicRewinds = 0;
    std::function<void(const std::string&)> m_listener;
};

// "Panel5" for the level panel and so on: the names of the play window's controls.
const char* ControlName(Control control);
// "#RRGGBB".
std::string HexColour(Rgb colour);

} // namespace sumstack::testing
