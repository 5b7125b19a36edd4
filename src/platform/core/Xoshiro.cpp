/*
 * Produces a repeatable number sequence from a seed and maps its raw 64-bit output to floats and
 * integers. Each draw, whatever its type, goes through `Next`, except an integer draw from an
 * empty range, which leaves the state alone.
 */
#include "platform/core/Xoshiro.h"

namespace vyr {

namespace {

// `k` must be 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// 24 random bits: all a float's mantissa holds.
uint64_t Top24(uint64_t bits) {
    return bits >> 40;
}

}  // namespace

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Xoshiro::Xoshiro(uint64_t seed) {
    uint64_t x = seed;
    // Filling the words this way keeps them from all being zero, even for seed 0; an all-zero
    // state would give zeros forever.
    for (auto& word : m_State) word = SplitMix64(x);
}

uint64_t Xoshiro::Next() {
    uint64_t* s = m_State;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Xoshiro::Value() {
    // Divides by 2^24, so the largest result is 16777215/16777216, still below 1.
    return static_cast<float>(Top24(Next())) * (1.0f / 16777216.0f);
}

float Xoshiro::Range(float min, float max) {
    // Over the closed interval, so max itself can come up.
    const float t = static_cast<float>(Top24(Next())) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

int Xoshiro::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span of the full `int` range does not fit an `int`.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // For 7 to 10 the span is 3; a raw draw of 11 leaves 2 and gives 9.
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

}  // namespace vyr
