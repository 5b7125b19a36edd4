/*
 * Forwards integer and float range draws to the process-wide Random, holding no state.
 */
#include "framework/RandomHelper.h"

#include "platform/core/Random.h"

namespace vyr {

int RandomHelper::Range(int min, int max) {
    return Random::Range(min, max);
}

float RandomHelper::Range(float min, float max) {
    return Random::Range(min, max);
}

}  // namespace vyr
