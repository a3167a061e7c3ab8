#pragma once

#include <optional>
#include <string>

namespace sumstack {

// Why the music could not be opened: one line naming the file and the cause, for the stop
// box.
struct MusicError {
    std::string message;
};

// The background music device: the four operations the game uses. Open comes once, when
// the play window is made; Play, Stop and Rewind come from the game thread at any time
// after and never fail (a device that is gone just stays silent).
class Music {
public:
    virtual ~Music() = default;

    // Makes the device ready for the rest of the run; an error ends the program.
    virtual std::optional<MusicError> Open() = 0;
    // Starts from the current position without waiting; from the start when at the end.
    virtual void Play() = 0;
    // Silent at once; the position stays.
    virtual void Stop() = 0;
    // The next Play starts from the beginning.
    virtual void Rewind() = 0;
};

// Music that opens and does nothing: for tests and tools that need none.
class NullMusic final : public Music {
public:
    std::optional<MusicError> Open() override { return std::nullopt; }
    void Play() override { }
    void Stop() override { }
    void Rewind() override { }
};

} // namespace sumstack
