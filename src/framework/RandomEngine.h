#pragma once

#include <cstdint>

namespace vyr {

/// A small seeded pseudo-random generator (xoshiro256** seeded through splitmix64): the same
/// seed gives the same sequence on every platform. Plain value; copy it to fork a sequence.
class RandomEngine {
public:
    explicit RandomEngine(uint64_t seed);
    /// Seeded from the process-wide `Random`, so runs with the same seed repeat.
    static RandomEngine FromProcessRandom();

    uint64_t Next();
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    /// Uniform in [0, 1).
    float Value();
    /// Uniform in [min, max], both ends included.
    float RangeInclusive(float min, float max);

private:
    uint64_t m_State[4] = {};
};

}  // namespace vyr
