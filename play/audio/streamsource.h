#pragma once

#include <span>

namespace sumstack::audio {

// A voice mixed into the speaker's one stream besides the tones (the background music).
// MixInto runs on the audio thread, so an implementation guards its own state.
class StreamSource {
public:
    virtual ~StreamSource() = default;

    // Adds the next out.size() samples at the speaker's rate into out. Returns whether the
    // source sounds or is about to: the stream rests only while every source answers false.
    virtual bool MixInto(std::span<float> out) = 0;
};

} // namespace sumstack::audio
