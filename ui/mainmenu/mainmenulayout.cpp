/*
 * Works out the main menu's window and looks up fixed places for its panels and for the level
 * chooser's frame. The window is computed from the screen size and mode, while the other places
 * come from tables picked by layout case or screen height. No function here keeps state or touches
 * a widget.
 */
#include "ui/mainmenu/mainmenulayout.h"

#include "engine/core/rounding.h"

#include <array>

namespace sumstack::ui {

Frame MainMenuFrame(ScreenClass screen, ScreenMode mode)
{
    const int w = screen.width;
    const int h = screen.height;
    if (mode == ScreenMode::Full)
        return { 0, 0, w, h };
    const bool large = h == 768;
    const int height = engine::RoundHalfEven(h * (large ? 0.85 : 0.9));
    const int width = engine::RoundHalfEven(w * (large ? 0.75 : 0.9));
    // On 1024x768 the height 652.8 becomes 653, so the top is 57.5, which rounds to the even 58
    // and less 10 gives 48.
    return { engine::RoundHalfEven((w - width) / 2.0),
        engine::RoundHalfEven((h - height) / 2.0) - 10, width, height };
}

MainMenuPlaces MainMenuPlacesFor(LayoutCase layoutCase)
{
    // The values follow the member order of MainMenuPlaces, where panel3 comes before panel2.
    switch (layoutCase) {
    case LayoutCase::Small480Partial:
        return { { 477, 142 }, { 64, 18 }, { 80, 40 }, std::nullopt, { 320, 52 }, false,
            std::nullopt, false, std::nullopt, true };
    case LayoutCase::Medium600Partial:
        return { { 608, 244 }, { 152, 112 }, { 72, 12 }, std::nullopt, { 432, 166 }, true,
            std::nullopt, std::nullopt, std::nullopt, false };
    case LayoutCase::Large768Partial:
        return { { 616, 268 }, { 144, 152 }, { 80, 40 }, std::nullopt, { 432, 192 }, true,
            std::nullopt, std::nullopt, std::nullopt, false };
    case LayoutCase::Small480Full:
        return { { 544, 188 }, { 105, 100 }, { 28, 10 }, 89, { 379, 130 }, true, true, false, true,
            true };
    case LayoutCase::Medium600Full:
        return { { 640, 276 }, { 184, 152 }, { 96, 32 }, std::nullopt, { 464, 200 }, true,
            std::nullopt, std::nullopt, std::nullopt, false };
    case LayoutCase::Large768Full:
        return { { 746, 328 }, { 274, 212 }, { 200, 60 }, std::nullopt, { 562, 252 }, true,
            std::nullopt, std::nullopt, std::nullopt, false };
    }
    // A value outside the enum gets zero places and empty optionals.
    return {};
}

FrameRect ChooserFrameRect(ScreenClass screen)
{
    // The last two numbers are the right and bottom edges, not a width and height.
    switch (screen.height) {
    case 480:
        return { 12, 10, 626, 468 };
    case 768:
        return { 12, 10, 1014, 758 };
    default:
        return { 12, 10, 786, 588 };
    }
}

} // namespace sumstack::ui
