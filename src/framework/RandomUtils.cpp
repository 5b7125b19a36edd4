/*
 * Sends draws to a seeded engine while one is set and otherwise to the process-wide Random, so a
 * reseed affects later draws until the reset.
 */
#include "framework/RandomUtils.h"

#include <cstdint>

#include "framework/WeightedIndex.h"
#include "platform/core/EngineState.h"
#include "platform/core/Random.h"

namespace vyr {

namespace {

const EngineState::Facility kSeededRng{[] { RandomUtils::ResetToProcessRandom(); }};

}  // namespace

// Built on first call, so it is ready even during static initialization of other files.
std::optional<Xoshiro>& RandomUtils::rng() {
    static std::optional<Xoshiro> engine;
    return engine;
}

int RandomUtils::Index(int n) {
    return rng() ? rng()->Range(0, n) : Random::Range(0, n);
}

float RandomUtils::RangeInclusive(float min, float max) {
    return rng() ? rng()->Range(min, max) : Random::Range(min, max);
}

void RandomUtils::Reseed(int seed) {
    rng() = Xoshiro(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

void RandomUtils::ResetToProcessRandom() {
    rng().reset();
}

int RandomUtils::WeightRandom(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    // With weights 2, 0 and r = 2 no sum exceeds r, and the fallback gives index 0.
    return WeightedIndex(weights, RangeInclusive(0.0f, total));
}

}  // namespace vyr
