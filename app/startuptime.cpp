/*
 * Turns two clock readings into the start-up's length.
 */
#include "app/startuptime.h"

#include "engine/core/rounding.h"

namespace sumstack::app {

uint16_t StartUpHundredths(const ClockReading& start, const ClockReading& end)
{
    // Any change of hour counts as one hour, so 23 to 0 works as well.
    const int endMinutes = end.minute + (end.hour != start.hour ? 60 : 0);
    const int hundredths = (end.hundredth - start.hundredth) + 100 * (end.second - start.second)
        + 6000 * (endMinutes - start.minute);
    // The 16-bit count wraps at 65536 hundredths, just under eleven minutes.
    return static_cast<uint16_t>(hundredths);
}

int StartUpSeconds(const ClockReading& start, const ClockReading& end)
{
    // Dividing by 100.0 keeps the fraction: 950 gives 9.5, which rounds to 10.
    return engine::RoundHalfEven(StartUpHundredths(start, end) / 100.0);
}

const LocalisedText SlowStartNotice {
    " This computer needs a long time to start Sumstack; the game itself keeps its speed. ",
    " Este ordenador tarda mucho en arrancar Sumstack; el juego mantiene su velocidad. ",
    " Deze computer doet lang over het starten van Sumstack; het spel houdt zijn snelheid. ",
    " Dizze kompjûter docht lang oer it starten fan Sumstack; it spul hâldt syn faasje. ",
};

} // namespace sumstack::app
