#pragma once

#include "tests/game/gamerig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sumstack::testing {

// Everything a rig's engine does that a player sees or hears, in order and stamped with
// the virtual time: speaker changes ("tone /2386" with the timer divisor, "silence"),
// message processing ("pump"), the start of every fall-step wait ("wait"), and every
// call on the play surface (captions, colours, visibility, fills, texts). Readings of the
// clock are kept only to find where a wait ends.
class Trace {
public:
    struct Entry {
        uint64_t at = 0;
        std::string text;
    };

    explicit Trace(GameRig& rig);

    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

    // Every entry but the clock readings as "@time text".
    std::vector<std::string> Timed() const;

    // The entries without times, each wait of the level loop folded into one "wait" line:
    // the messages processed inside a wait (until its last clock reading) belong to it,
    // so the lines show the engine's own steps whatever the wait did inside. keep chooses
    // the lines by their first word; an empty list keeps all.
    std::vector<std::string> Steps(const std::vector<std::string>& keep = {}) const;

    // The length of every wait, in order: from its start to its last clock reading.
    std::vector<uint64_t> WaitLengths() const;

private:
    void Add(std::string text);
    // Index of the last clock reading that belongs to the wait starting at entry i.
    size_t WaitEnd(size_t i) const;

    GameRig& m_rig;
    std::vector<Entry> m_entries;
};

// The line the trace shows when the speaker sounds hz: the divisor the timer gets.
std::string ToneLine(int hz);

} // namespace sumstack::testing
