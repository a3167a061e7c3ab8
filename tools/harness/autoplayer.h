#pragma once

#include "engine/core/engine.h"
#include "engine/core/well.h"

#include <cstdint>
#include <functional>

namespace sumstack::harness {

using namespace sumstack::engine;

// A player who builds correct stacks for any operation: each cube goes onto a pair it
// completes, else onto a cube it may stand on to make a pair, else onto a free base, the
// nearest such column first; it is dropped once above its column. It reads the falling
// cube through Engine::current and presses keys through AppState's flags, one at a time,
// only once the last one was read and at most one per interval, as a person would.
class AutoPlayer {
public:
    AutoPlayer(Engine& engine, std::function<uint64_t()> nowMs, uint64_t intervalMs = 20);

    // Lets the cube fall on its own above this row instead of dropping it at once.
    void DropFromRow(int row) { m_dropFromRow = row; }

    // Call whenever window messages are processed.
    void Steer();

    // Presses a key now if the keyboard is free; true when it was pressed.
    bool Press(uint8_t code);

    int Presses() const { return m_presses; }
    // The key of the last press (0 before the first).
    uint8_t LastKey() const { return m_lastKey; }
    // At most one key per this many milliseconds from now on.
    void SetInterval(uint64_t intervalMs) { m_interval = intervalMs; }

    static int TargetColumn(Operation operation, const Well& well, int value, int fromColumn);

private:
    Engine& m_engine;
    std::function<uint64_t()> m_now;
    uint64_t m_interval;
    uint64_t m_last = 0;
    bool m_pressed = false;
    int m_presses = 0;
    uint8_t m_lastKey = 0;
    int m_dropFromRow = 1;
};

// The first occupied row of a column (20 when only the base floor is left).
int TopRow(const Well& well, int column);

} // namespace sumstack::harness
