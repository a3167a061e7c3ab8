#pragma once

// Waiting on the music's own stream in tests: its threads come and go a moment after Play
// and Stop.
#include "play/music/fluidmusic.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace sumstack::music::testing {

// Threads of this process now.
inline int Threads()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
        std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Waits until the process has this many threads again (one that ended leaves a moment
// later); returns how many it has.
inline int WaitForThreads(int n)
{
    using namespace std::chrono_literals;
    for (int i = 0; i < 200 && Threads() != n; ++i)
        std::this_thread::sleep_for(10ms);
    return Threads();
}

// Waits until the stream closes after Stop; false when it stays open.
inline bool WaitForClose(const FluidMusic& music)
{
    using namespace std::chrono_literals;
    for (int i = 0; i < 200 && music.StreamOpen(); ++i)
        std::this_thread::sleep_for(10ms);
    return !music.StreamOpen();
}

} // namespace sumstack::music::testing
