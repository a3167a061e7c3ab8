/*
 * Builds the MusicRoute that FluidMusic tries in order from two environment variables, leaving
 * drivers empty when the speaker's stream is chosen.
 */
#include "play/music/musicroute.h"

#include <cstdlib>

namespace sumstack::music {

MusicRoute RouteFromEnvironment()
{
    MusicRoute route;
    const char* chosen = std::getenv(RouteVariable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const std::string name = chosen ? chosen : "";
    if (name.empty())
        route.drivers = { "pcm:pulse", "pulseaudio", "pcm:default" };
    else if (name != SpeakerStream)
        route.drivers = { name };
    if (name == "file") {
        const char* file = std::getenv(RouteFileVariable);
        route.file = file && *file ? file : "sumstack-music.raw";
    }
    return route;
}

} // namespace sumstack::music
