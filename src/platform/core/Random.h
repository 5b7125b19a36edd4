#pragma once

#include <cstdint>

namespace vyr {

/// The process-wide seeded random source of the game's rules. The same seed gives the same
/// sequence on every platform (the mapping to ranges is ours, not the standard library's).
/// Main thread only.
class Random {
public:
    /// Seeds this source and, from the same seed, `EffectRandom`.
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

/// A second seeded source, for looks only (particles, shakes): drawing from it never changes
/// what `Random` gives the rules, so a game plays the same whether or not its effects are
/// drawn. Seeded together with `Random`. Main thread only.
class EffectRandom {
public:
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int maxExclusive);
    static uint64_t Next();
};

}  // namespace vyr
