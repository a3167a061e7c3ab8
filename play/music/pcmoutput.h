#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace sumstack::music {

// A playback device the music's writer fills: 16-bit stereo frames, interleaved. Used by
// one thread at a time (the writer's). Errors are negative errno values, as ALSA gives them.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;

    // The frames the device holds when full.
    virtual int64_t Buffer() const = 0;
    // The frames it takes now without waiting, or an error (-EPIPE: it ran dry).
    virtual int64_t Space() = 0;
    // The frames written and not heard yet (0 when it cannot tell).
    virtual int64_t Held() = 0;
    // Writes frames (two samples each) without waiting: the frames taken, or an error.
    virtual int64_t Write(std::span<const int16_t> frames) = 0;
    // Drops what it holds at once, ready for new frames.
    virtual void Drop() = 0;
    // After the error: ready for frames again (a device that ran dry starts anew), or false
    // when it is gone.
    virtual bool Recover(int error) = 0;
};

// How the music's writer opens a device by its name, at that rate (frames a second);
// nullptr when it cannot.
using PcmOpener = std::function<std::unique_ptr<PcmOutput>(const std::string& device, int rate)>;

// ALSA's PCM device of that name ("pulse", "default", "hw:1,0"), opened without waiting for
// a device that is busy, at the rate (ALSA converts where the card differs), with a buffer of
// about two seconds in two periods; nullptr when it cannot be opened so.
std::unique_ptr<PcmOutput> OpenAlsaOutput(const std::string& device, int rate);

} // namespace sumstack::music
