#include "framework/RandomUtils.h"

#include <cstdint>

#include "framework/WeightedIndex.h"
#include "platform/core/Random.h"

namespace vyr {

std::optional<RandomEngine>& RandomUtils::rng() {
    static std::optional<RandomEngine> engine;
    return engine;
}

int RandomUtils::Index(int n) {
    return rng() ? rng()->Range(0, n) : Random::Range(0, n);
}

float RandomUtils::RangeInclusive(float min, float max) {
    return rng() ? rng()->RangeInclusive(min, max) : Random::Range(min, max);
}

void RandomUtils::Reseed(int seed) {
    rng() = RandomEngine(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}

void RandomUtils::ResetToProcessRandom() {
    rng().reset();
}

int RandomUtils::WeightRandom(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    return WeightedIndex(weights, RangeInclusive(0.0f, total));
}

}  // namespace vyr
