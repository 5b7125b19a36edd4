#pragma once

#include <cstdint>

namespace vyr {

/// The process-wide seeded random source. The same seed gives the same sequence on every
/// platform (the mapping to ranges is ours, not the standard library's). Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    /// Uniform in [0, 1).
    static float Value();
    /// Uniform in [min, max]; min and max may be given in either order.
    static float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    /// The next raw 64 random bits.
    static uint64_t Next();
};

}  // namespace vyr
