#pragma once

#include <cstdint>
#include <span>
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

} // namespace sumstack

namespace sumstack::engine {

// The two images the engine paints on, in logical pixels.
enum class Canvas {
    Well, // Image3
    Next, // Image2
};

// A text drawn on a canvas: the family is one the platform substitutes where it lacks
// it (Verdana). The size is in points at 96 dots per inch.
struct TextStyle {
    std::string_view family = "Verdana";
    int pointSize = 12;
    bool bold = true;
    Rgb colour {};
};

// The two images of the play window the engine paints on: the well and the next box. The
// engine paints whenever its state changes; nothing is redrawn from a model, and what is
// painted stays until painted over.
class WellCanvas {
public:
    virtual ~WellCanvas() = default;

    // Fills the rectangle from (x0, y0) to (x1, y1), both corners included.
    virtual void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) = 0;
    // Fills and outlines a polygon in one colour.
    virtual void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) = 0;
    // Writes text with its top-left corner at (x, y).
    virtual void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style)
        = 0;
};

} // namespace sumstack::engine
