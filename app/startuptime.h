#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <cstdint>

namespace sumstack::app {

// The hundredths of a second between the two clock readings of the start-up, as a 16-bit
// count: an hour change between them adds 60 to the end minutes, so 10:59:58 to 11:00:02
// counts 400.
uint16_t StartUpHundredths(const ClockReading& start, const ClockReading& end);

// The start-up time in whole seconds, rounded halves to even (9.4 s gives 9, 10.0 s 10).
int StartUpSeconds(const ClockReading& start, const ClockReading& end);

// A start-up of ten seconds or more marks the machine as slow.
inline constexpr int SlowStartSeconds = 10;

// The one-line notice the start-up dialog shows on a slow machine.
extern const LocalisedText SlowStartNotice;

} // namespace sumstack::app
