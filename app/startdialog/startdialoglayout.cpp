#include "app/startdialog/startdialoglayout.h"

#include "engine/core/rounding.h"

namespace sumstack::app {

DialogPlace StartDialogPlace(ScreenClass screenClass, ScreenMode mode)
{
    const bool full = mode == ScreenMode::Full;
    switch (screenClass.height) {
    case 480:
        return full ? DialogPlace { 80, 82, 394 } : DialogPlace { 72, 30, std::nullopt };
    case 768:
        return full ? DialogPlace { 245, 220, std::nullopt }
                    : DialogPlace { 245, 240, std::nullopt };
    default:
        return full ? DialogPlace { 146, 146, std::nullopt } : DialogPlace { 165, 158, 393 };
    }
}

WindowRect MainMenuPartialRect(ScreenClass screenClass)
{
    const int w = screenClass.width;
    const int h = screenClass.height;
    const bool large = h > 600;
    WindowRect rect;
    rect.height = engine::RoundHalfEven(h * (large ? 0.85 : 0.9));
    rect.width = engine::RoundHalfEven(w * (large ? 0.75 : 0.9));
    rect.left = engine::RoundHalfEven((w - rect.width) / 2.0);
    rect.top = engine::RoundHalfEven((h - rect.height) / 2.0) - 10;
    return rect;
}

} // namespace sumstack::app
