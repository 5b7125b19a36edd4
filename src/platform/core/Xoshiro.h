#pragma once

#include <cstdint>

namespace vyr {

/// One step of SplitMix64: advances `state` and returns the next 64 mixed bits. Small and
/// specified exactly, so a sequence is the same on every platform.
uint64_t SplitMix64(uint64_t& state);

/// The game's pseudo-random generator: xoshiro256** seeded through SplitMix64, with our own
/// mapping to ranges (not the standard library's), so the same seed gives the same numbers
/// everywhere. Plain value; copy it to fork a sequence.
class Xoshiro {
public:
    explicit Xoshiro(uint64_t seed);

    /// The next raw 64 random bits.
    uint64_t Next();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform in [min, max], both ends included; min and max may come in either order.
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    uint64_t m_State[4] = {};
};

}  // namespace vyr
