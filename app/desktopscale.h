#pragma once

#include <optional>

namespace sumstack::app {

// The smallest screen the windows are laid out for, in logical pixels.
inline constexpr int SmallestLayoutWidth = 640;
inline constexpr int SmallestLayoutHeight = 480;

// A desktop scale (or a font DPI) so large that the screen holds fewer logical pixels than
// the smallest layout needs would cut every window off. Given the screen's size in device
// pixels, the scale it is drawn at now (device pixels per logical pixel) and the factor
// the toolkit was given on top of the desktop's own (QT_SCALE_FACTOR, 1 when unset),
// returns the factor to give instead: the largest at which 640x480 logical pixels fit,
// rounded down to thousandths. Empty when the screen holds 640x480 already, or could not
// at any scale of 1 or more.
std::optional<double> FittingScaleFactor(
    int deviceWidth, int deviceHeight, double scale, double givenFactor);

} // namespace sumstack::app
