/*
 * Provides two random streams grown from one seed: Random draws from the rules stream and
 * EffectRandom from the effects stream. Drawing for effects therefore never shifts the sequence
 * that the rules see. Both live in one process-wide state without a lock, so concurrent draws need
 * outside synchronisation.
 */
#include "platform/core/Random.h"

namespace vyr {

namespace {

// xoshiro256** seeded through splitmix64: small, fast and specified exactly, so sequences are
// the same everywhere.
struct Xoshiro {
    uint64_t s[4] = {};

    // Advances x through the reference, so repeated calls yield different words. This gives even
    // seed 0 a usable state, where xoshiro with four zero words would return zero forever.
    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // k must lie in 1 to 63, as a shift by 64 is undefined.
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed(uint64_t seed) {
        uint64_t x = seed;
        for (auto& word : s) word = SplitMix(x);
    }
    // The result is taken from the state before it is updated. The update steps use each other's
    // new values, so reordering them changes every later number.
    uint64_t Next() {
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
    // Uses the top 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so 1 never comes up.
    float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    float Range(float min, float max) {
        // 24 bits over the closed interval, so max itself can come up.
        float t = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);
        return min + (max - min) * t;
    }
    int Range(int min, int maxExclusive) {
        // An empty or reversed range returns min without drawing, so the stream does not advance.
        if (maxExclusive <= min) return min;
        // Widened to 64 bits because the span of two ints can overflow an int. For Range(2, 5) the
        // span is 3 and the remainder 0 to 2, giving 2 to 4.
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
        return static_cast<int>(min + static_cast<int64_t>(Next() % span));
    }
};

// Distinguishes the effect stream's seed from the rules' stream.
constexpr uint64_t EFFECT_STREAM_SALT = 0xE11EC7u;
constexpr uint64_t DEFAULT_SEED = 0x5679A2u;

struct Streams {
    uint64_t seed = 0;
    Xoshiro rules;
    Xoshiro effects;
    // Seeds at construction, so draws made before any call to Seed are repeatable too.
    Streams() { Reseed(DEFAULT_SEED); }
    void Reseed(uint64_t value) {
        seed = value;
        rules.Seed(value);
        effects.Seed(value ^ EFFECT_STREAM_SALT);
    }
};

Streams& S() {
    static Streams streams;
    return streams;
}

}  // namespace

void Random::Seed(uint64_t seed) { S().Reseed(seed); }
// The seed last set, not the position in the stream; seeding with it again restarts both streams
// from the beginning.
uint64_t Random::CurrentSeed() { return S().seed; }
uint64_t Random::Next() { return S().rules.Next(); }
float Random::Value() { return S().rules.Value(); }
float Random::Range(float min, float max) { return S().rules.Range(min, max); }
int Random::Range(int min, int maxExclusive) { return S().rules.Range(min, maxExclusive); }

uint64_t EffectRandom::Next() { return S().effects.Next(); }
float EffectRandom::Value() { return S().effects.Value(); }
float EffectRandom::Range(float min, float max) { return S().effects.Range(min, max); }
int EffectRandom::Range(int min, int maxExclusive) { return S().effects.Range(min, maxExclusive); }

}  // namespace vyr
