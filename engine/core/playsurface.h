#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sumstack {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
    static constexpr Rgb Hex(uint32_t v)
    {
        return Rgb { uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v) };
    }
};

struct Point {
    int x = 0;
    int y = 0;
};

// The two images the engine paints on, in logical pixels.
enum class Canvas {
    Well, // Image3
    Next, // Image2
};

// The captioned controls the engine writes to.
enum class Control {
    LevelPanel, // Panel5
    ScorePanel, // Panel6
    StillPanel, // Panel8
    LevelUpLabel, // label1011
    BonusLabel, // label1010
    PressKeyLabel, // label1008
    GameOverLabel, // label1009
    PauseButton, // BitBtn1
};

// A text drawn on a canvas: the family is one the platform substitutes where it lacks
// it (Verdana). The size is in points at 96 dots per inch.
struct TextStyle {
    std::string_view family = "Verdana";
    int pointSize = 12;
    bool bold = true;
    Rgb colour {};
};

// The narrow interface through which the engine reaches the play window: painting on
// the two canvases, captions and looks of a few controls, the Pause button's tag, the
// focus holder and the background music. The engine paints whenever its state changes;
// nothing is redrawn from a model.
class PlaySurface {
public:
    virtual ~PlaySurface() = default;

    // Fills the rectangle from (x0, y0) to (x1, y1), both corners included.
    virtual void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) = 0;
    // Fills and outlines a polygon in one colour.
    virtual void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) = 0;
    // Writes text with its top-left corner at (x, y).
    virtual void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style)
        = 0;

    virtual void SetCaption(Control control, std::string_view utf8) = 0;
    virtual std::string Caption(Control control) const = 0;
    virtual void SetColour(Control control, Rgb background) = 0;
    virtual void SetFontColour(Control control, Rgb colour) = 0;
    virtual void SetFontSize(Control control, int pointSize) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;

    // The Pause button's tag: 3 once the game has been declared over, else 0.
    virtual int GameOverMark() const = 0;
    virtual void SetGameOverMark(int mark) = 0;

    // Makes the invisible focus holder the active control again.
    virtual void FocusHolder() = 0;

    virtual void MusicPlay() = 0;
    virtual void MusicStop() = 0;
    virtual void MusicRewind() = 0;
};

} // namespace sumstack
