#pragma once

namespace sumstack::engine {

// The background music as the game drives it: started when a game begins, stopped and
// rewound when it ends or pauses, restarted when the piece has run its length. Opening the
// piece is the business of whoever owns the real player; an unopened player does nothing.
class Music {
public:
    virtual ~Music() = default;
    // The music was switched on: get ready, so that the next Play starts at once.
    virtual void Prepare() { }
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
};

// Music that is never heard: for tests, tools and machines without a player.
class NullMusic final : public Music {
public:
    void Play() override { }
    void Stop() override { }
    void Rewind() override { }
};

} // namespace sumstack::engine
