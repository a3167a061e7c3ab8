/*
 * Looks up the dialog's fixed position by the screen class's height, then by the screen mode.
 */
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
    // Heights other than 480 and 768 land here, 600 among them.
    default:
        return full ? DialogPlace { 146, 146, std::nullopt } : DialogPlace { 165, 158, 393 };
    }
}

} // namespace sumstack::app
