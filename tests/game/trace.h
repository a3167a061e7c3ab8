#pragma once

#include "tests/support/gamerig.h"

#include <gtest/gtest.h>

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
    // Adds a line of the test's own, "# text", where something was scripted; it shows
    // even inside a wait.
    void Mark(const std::string& text) { Add("# " + text); }
    void Clear() { m_entries.clear(); }

    // Every entry but the clock readings as "@time text".
    std::vector<std::string> Timed() const;

    // The entries without times, each wait of the level loop folded into one "wait" line:
    // the messages processed inside a wait (until its last clock reading) belong to it,
    // so the lines show the engine's own steps whatever the wait did inside. keep chooses
    // the lines that begin with one of its texts ("pump", "fill well"); an empty list
    // keeps all. Marks are always kept.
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

// Passes when the lines are the same; otherwise shows the first line that differs with
// the recorded lines around it.
::testing::AssertionResult SameLines(
    const std::vector<std::string>& got, const std::vector<std::string>& expected);

// The lines from the first one equal to from (included), at most count of them.
std::vector<std::string> From(
    const std::vector<std::string>& lines, const std::string& from, size_t count = SIZE_MAX);

// A player who presses keys at the message processings after Start(), one character per
// processing: 'L' left, 'R' right, 'D' drop, 'E' escape, '.' nothing.
class PumpScript {
public:
    explicit PumpScript(std::string keys)
        : m_keys(std::move(keys))
    {
    }
    void Start() { m_started = true; }
    bool Started() const { return m_started; }
    // Call at every message processing.
    void Step(AppState& state);

private:
    std::string m_keys;
    size_t m_next = 0;
    bool m_started = false;
};

} // namespace sumstack::testing
