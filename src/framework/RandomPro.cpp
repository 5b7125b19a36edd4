/*
 * Draws numbers, choices and weighted indices from the object's own generator. Drawing advances
 * that generator, so a seeded sequence depends on the order of calls.
 */
#include "framework/RandomPro.h"

#include <cstdint>

#include "framework/WeightedIndex.h"
#include "platform/core/Random.h"

namespace vyr {

RandomPro::RandomPro() : m_RNG(Random::Next()) {}

RandomPro::RandomPro(int seed) : m_RNG(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

int RandomPro::Range(int min, int max) {
    return m_RNG.Range(min, max);
}

int RandomPro::RangeFromTo(int min, int max) {
    if (max < min) return min;
    // [min, max] in 64 bits, so max = INT_MAX does not overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // For -2 to 3 the span is 6, so remainders 0 to 5 land on -2 to 3.
    return static_cast<int>(min + static_cast<int64_t>(m_RNG.Next() % span));
}

float RandomPro::Range(float min, float max) {
    return min + (max - min) * m_RNG.Value();
}

bool RandomPro::BinaryChoice() {
    return (m_RNG.Next() >> 63) != 0;
}

int RandomPro::WeightRandom(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    // Weights 1, 0, 3 total 4; a Value of 0.5 gives r = 2, first exceeded at index 2.
    return WeightedIndex(weights, total * m_RNG.Value());
}

Vec3 RandomPro::InsideUnitSphere() {
    float x = Range(-1.0f, 1.0f);
    float y = Range(-1.0f, 1.0f);
    float z = Range(-1.0f, 1.0f);
    return {x, y, z};
}

}  // namespace vyr
