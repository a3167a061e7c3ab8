#include "app/desktopscale.h"

#include <algorithm>
#include <cmath>

namespace sumstack::app {

std::optional<double> FittingScaleFactor(
    int deviceWidth, int deviceHeight, double scale, double givenFactor)
{
    if (scale <= 0 || givenFactor <= 0 || deviceWidth <= 0 || deviceHeight <= 0)
        return std::nullopt;
    const double fits = std::min(
        double(deviceWidth) / SmallestLayoutWidth, double(deviceHeight) / SmallestLayoutHeight);
    // Thousandths, rounded down, so that the logical screen does not come out a pixel short.
    const double wanted = std::floor(fits * 1000.0 + 1e-9) / 1000.0;
    if (wanted >= scale || wanted < 1.0)
        return std::nullopt; // it fits already, or it is a screen below 640x480 anyway
    return std::round(givenFactor * wanted / scale * 1000000.0) / 1000000.0;
}

} // namespace sumstack::app
