#pragma once

#include "engine/core/engine.h"
#include "engine/core/levelstate.h"
#include "engine/core/music.h"
#include "engine/core/panels.h"
#include "engine/core/wellcanvas.h"
#include "engine/render/wellrenderer.h"
#include "tests/support/virtualconsole.h"
#include "tests/support/wellpicture.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;

// A play surface without Qt: rectangles are painted into a colour grid per canvas (enough
// to read the face of any cell), polygons and texts are only counted, captions are kept.
class PixelSurface : public WellCanvas, public Panels {
public:
    Rgb Pixel(Canvas canvas, int x, int y) const;

    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(Canvas, std::span<const Point>, Rgb) override { ++m_polygons; }
    void DrawText(Canvas, int, int, std::string_view, const TextStyle&) override { ++m_texts; }
    void SetCaption(Control control, std::string_view utf8) override;
    std::string Caption(Control control) const override;
    void SetColour(Control, Rgb) override { }
    void SetFontColour(Control, Rgb) override { }
    void SetFontSize(Control, int) override { }
    void SetVisible(Control, bool) override { }
    int GameOverMark() const override { return 0; }
    void SetGameOverMark(int) override { }

private:
    static constexpr int Width = 400;
    static constexpr int Height = 560;
    std::vector<Rgb> m_well = std::vector<Rgb>(Width * Height);
    std::vector<Rgb> m_next = std::vector<Rgb>(Width * Height);
    std::map<Control, std::string> m_captions;
    int m_polygons = 0;
    int m_texts = 0;
};

// The divisor the speaker is programmed with for a tone of hz.
uint16_t Divisor(int hz);
// The divisors of a tone sequence in Hz, 0 standing for silence.
std::vector<uint16_t> Divisors(const std::vector<int>& hz);
// The divisors the speaker was given, 0 for each silence.
std::vector<uint16_t> RecordedDivisors(const std::vector<ToneEvent>& events);

// An engine on a virtual console that paints into a PixelSurface, with a level state.
struct RulesBench {
    explicit RulesBench(Operation operation, TimeOfDay start = { 10, 0, 0, 0 });

    // Paints every cell of the level's well as the level loop would have painted it.
    void PaintWell();
    // The colour at the middle of a cell of the well canvas.
    Rgb CellFace(int column, int row) const;
    // The face a cell shows when the painting matches the well: black for Empty.
    Rgb ExpectedFace(const Cell& cell) const;

    AppState state;
    VirtualConsole device;
    Console console { state, device };
    PixelSurface surface;
    engine::NullMusic music;
    WellRenderer render { state, surface, surface, console, music };
    Random random { 12345 };
    Engine engine { state, console, render, random, surface, music };
    LevelState level;
};

} // namespace sumstack::testing
