#pragma once

#include "engine/core/wellcanvas.h"

#include <QColor>

namespace sumstack::widgets {

// The engine's colours as Qt's and back.
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline Rgb FromQColor(const QColor& c)
{
    return Rgb { uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()) };
}

} // namespace sumstack::widgets
