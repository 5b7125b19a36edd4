/*
 * Expands one 64-bit seed into four state words, then maps each 64-bit draw to integer or float
 * ranges.
 */
#include "framework/RandomEngine.h"

#include "platform/core/Random.h"

namespace vyr {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomEngine::RandomEngine(uint64_t seed) {
    uint64_t x = seed;
    // SplitMix moves x on by reference, so the four words differ even for seed 0; an all-zero
    // state would make Next return 0 forever.
    for (auto& word : m_State) word = SplitMix(x);
}

RandomEngine RandomEngine::FromProcessRandom() {
    return RandomEngine(Random::Next());
}

uint64_t RandomEngine::Next() {
    uint64_t* s = m_State;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int RandomEngine::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting: INT_MIN to INT_MAX spans 4294967295, too large for an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomEngine::Value() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float RandomEngine::RangeInclusive(float min, float max) {
    // Scaling by 1/16777215 instead lets the largest draw reach 1, so max can come out.
    float t = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

}  // namespace vyr
