#pragma once

#include "engine/render/wellrenderer.h"
#include "tests/support/imagesurface.h"
#include "tests/support/virtualconsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace sumstack {

// The render tests speak the engine's and the widgets' names unqualified.
using namespace sumstack::engine;
using namespace sumstack::widgets;

inline std::ostream& operator<<(std::ostream& out, Rgb c)
{
    static const char* digits = "0123456789ABCDEF";
    out << '#';
    for (uint8_t v : { c.r, c.g, c.b })
        out << digits[v >> 4] << digits[v & 15];
    return out;
}

// One of the three size cases of the well, by a screen class and mode that selects it.
struct SizeCase {
    const char* name = "";
    ScreenClass screenClass;
    ScreenMode mode = ScreenMode::Partial;
};

inline void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.name; }

inline const SizeCase Small480 { "small480", { 480, 640 }, ScreenMode::Partial };
inline const SizeCase Medium600 { "medium600", { 600, 800 }, ScreenMode::Partial };
inline const SizeCase Large768 { "large768", { 768, 1024 }, ScreenMode::Full };

// A renderer painting on an image surface, on a virtual clock.
class RenderSetup {
public:
    explicit RenderSetup(const SizeCase& size = Large768,
        ColourScheme scheme = ColourScheme::Simple, qreal devicePixelRatio = 1.0,
        TimeOfDay start = { 10, 0, 0, 0 })
        : device(start)
    {
        state.screenClass = size.screenClass;
        state.screenMode = size.mode;
        state.colourScheme = scheme;
        state.operation = Operation::Adding;
        surface = std::make_unique<testing::ImageSurface>(
            size.screenClass, size.mode, devicePixelRatio);
        render = std::make_unique<WellRenderer>(state, *surface, *surface, console, *surface);
    }

    CellGeometry Geometry() const { return render->Geometry(); }
    Rgb At(int x, int y) const { return surface->WellPixel(x, y); }

    AppState state;
    testing::VirtualConsole device;
    Console console { state, device };
    std::unique_ptr<testing::ImageSurface> surface;
    std::unique_ptr<WellRenderer> render;
};

} // namespace sumstack
