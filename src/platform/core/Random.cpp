/*
 * Keeps two generators built from one seed and forwards each draw to its own: one class draws from
 * `rules`, the other from `effects`. Seeding replaces both at once, and an engine reset does so
 * with the default seed.
 */
#include "platform/core/Random.h"

#include "platform/core/EngineState.h"
#include "platform/core/Xoshiro.h"

namespace vyr {

namespace {

// Distinguishes the effect stream's seed from the rules' stream.
constexpr uint64_t EFFECT_STREAM_SALT = 0xE11EC7u;
constexpr uint64_t DEFAULT_SEED = 0x5679A2u;

struct Streams {
    uint64_t seed;
    Xoshiro rules;
    Xoshiro effects;
    explicit Streams(uint64_t value)
        : seed(value), rules(value), effects(value ^ EFFECT_STREAM_SALT) {}
};

// Built on first use, so a draw made while other globals are initialised already works.
Streams& S() {
    static Streams streams(DEFAULT_SEED);
    return streams;
}

const EngineState::Facility kStreams{[] { S() = Streams(DEFAULT_SEED); }};

}  // namespace

// Restarts both sequences from their beginning, even when the seed is the current one.
void Random::Seed(uint64_t seed) {
    S() = Streams(seed);
}
// The seed as it was given; draws do not change it, so it does not tell how far the sequences have
// advanced.
uint64_t Random::CurrentSeed() {
    return S().seed;
}
uint64_t Random::Next() {
    return S().rules.Next();
}
float Random::Value() {
    return S().rules.Value();
}
float Random::Range(float min, float max) {
    return S().rules.Range(min, max);
}
int Random::Range(int min, int maxExclusive) {
    return S().rules.Range(min, maxExclusive);
}

uint64_t EffectRandom::Next() {
    return S().effects.Next();
}
float EffectRandom::Value() {
    return S().effects.Value();
}
float EffectRandom::Range(float min, float max) {
    return S().effects.Range(min, max);
}
int EffectRandom::Range(int min, int maxExclusive) {
    return S().effects.Range(min, maxExclusive);
}

}  // namespace vyr
