#pragma once

#include <cstdint>
#include <random>

namespace sumstack::engine {

// The game's own seeded generator, the same on every platform.
class Random {
public:
    explicit Random(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed) { m_engine.seed(seed); }

    // A uniformly distributed integer 0 .. n - 1; 0 when n is 0 or less.
    int Next(int n)
    {
        if (n <= 0)
            return 0;
        return static_cast<int>((uint64_t(m_engine()) * uint64_t(n)) >> 32);
    }

private:
    std::mt19937 m_engine;
};

} // namespace sumstack::engine
